/*
 * Writes the generated files, creating missing folders on the way. PNG encoding is left to Qt,
 * while a JPEG is compressed by libjpeg into memory and then goes out through writeBytes. No error
 * is returned to the callers: a failed write ends in fail, which exits the process, so code after
 * a write can rely on the file being there.
 */
#include "output.h"

#include "toolkit/drawing/jpegerrors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mp {

namespace {

bool ensureFolderFor(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

// Plain C-style: nothing with a destructor lives between setjmp and longjmp.
bool compressJpeg(const QImage &rgb, unsigned char **data, unsigned long *size, char *errorText, size_t errorCap)
{
    jpeg_compress_struct cinfo;
    tk::JpegErrors errors;
    // With the structure zeroed, the destroy call in the error branch finds nothing to release if
    // creation itself fails.
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = tk::setUpJpegErrors(&errors, tk::JpegWarnings::LibraryDefault);

    if (setjmp(errors.jump)) {
        std::snprintf(errorText, errorCap, "%s", errors.message);
        jpeg_destroy_compress(&cinfo);
        return false;
    }

    jpeg_create_compress(&cinfo);
    // Given a null pointer and size 0, libjpeg allocates the buffer and enlarges it as needed; the
    // caller has to free it.
    jpeg_mem_dest(&cinfo, data, size);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    // Full colour resolution: thin coloured strokes and the edges of text
    // stay sharp instead of bleeding into the white around them.
    for (int i = 0; i < cinfo.num_components; ++i) {
        // This must follow jpeg_set_defaults, which sets the subsampling being replaced here.
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows go in one at a time because QImage pads them to four bytes: 317 RGB pixels take 951
        // bytes but occupy 952. The cast only satisfies libjpeg's non-const parameter.
        auto *row = const_cast<JSAMPLE *>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

void fail(const QString &message)
{
    std::fprintf(stderr, "make-pictures: %s\n", qPrintable(message));
    std::exit(EXIT_FAILURE);
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    if (!ensureFolderFor(path))
        fail(QStringLiteral("cannot create the folder for %1").arg(path));
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

void writePng(const QString &path, const QImage &image)
{
    if (!ensureFolderFor(path) || !image.save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
}

void writeJpeg(const QString &path, const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char *data = nullptr;
    unsigned long size = 0;
    char text[JMSG_LENGTH_MAX + 1] = {};
    const bool ok = compressJpeg(rgb, &data, &size, text, sizeof text);
    QByteArray bytes;
    if (ok)
        bytes = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    // The buffer comes from malloc, hence free, and it is released before fail can exit; a null
    // pointer is harmless here.
    std::free(data);
    if (!ok)
        fail(QStringLiteral("cannot compress %1: %2").arg(path, QString::fromLocal8Bit(text)));
    writeBytes(path, bytes);
}

} // namespace mp
