#pragma once

// The generator's way out: failing with a message, and writing the files.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace mp {

// A picture and where it goes under the target folder.
struct Picture {
    QString path;
    QImage image;
};

// Prints the message and ends the generator with a failure.
[[noreturn]] void fail(const QString &message);

// Each of these creates the folder it needs and fails on any error.
void writeBytes(const QString &path, const QByteArray &bytes);
void writePng(const QString &path, const QImage &image);
// Quality 95 at full colour resolution, so thin coloured strokes stay sharp.
void writeJpeg(const QString &path, const QImage &image);

} // namespace mp
