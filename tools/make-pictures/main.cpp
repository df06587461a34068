// Draws every picture the program shows and writes it under the folder given
// as the first argument:
//   pictures/*.jpg  the formula pictures of the stands,
//   buttons/*.png   the 16 x 16 tool-button glyphs,
//   icons/app.png   the window icon,
//   icons/hicolor/  the same icon in the desktop's sizes and as SVG.
// An optional second folder receives PNG copies of the formula pictures, once
// as written and once with the edit-field places tinted, to check the layout.
//
// The formula pictures are laid out around the places where the stands put
// their edit fields; the generator refuses to write a picture whose text runs
// into such a place.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace {

constexpr double kPi = 3.14159265358979323846;

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "make-pictures: %s\n", qPrintable(message));
    std::exit(EXIT_FAILURE);
}

// ---------------------------------------------------------------------------
// Writing files

bool ensureFolderFor(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    if (!ensureFolderFor(path))
        fail(QStringLiteral("cannot create the folder for %1").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

struct JpegErrors
{
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void onJpegError(j_common_ptr cinfo)
{
    auto *errors = reinterpret_cast<JpegErrors *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    longjmp(errors->jump, 1);
}

// Plain C-style: nothing with a destructor lives between setjmp and longjmp.
bool compressJpeg(const QImage &rgb, unsigned char **data, unsigned long *size, char *errorText, size_t errorCap)
{
    jpeg_compress_struct cinfo;
    JpegErrors errors;
    std::memset(&cinfo, 0, sizeof cinfo);
    std::memset(&errors, 0, sizeof errors);
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = onJpegError;

    if (setjmp(errors.jump)) {
        std::snprintf(errorText, errorCap, "%s", errors.message);
        jpeg_destroy_compress(&cinfo);
        return false;
    }

    jpeg_create_compress(&cinfo);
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
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        auto *row = const_cast<JSAMPLE *>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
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
    std::free(data);
    if (!ok)
        fail(QStringLiteral("cannot compress %1: %2").arg(path, QString::fromLocal8Bit(text)));
    writeBytes(path, bytes);
}

void writePng(const QString &path, const QImage &image)
{
    if (!ensureFolderFor(path) || !image.save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
}

// ---------------------------------------------------------------------------
// Formula text
//
// A formula is a row of runs: upright text, italic letters for the
// quantities, and lowered small text for indices. Quantities are set in
// italics and names of functions and numbers upright, as in a textbook.

const QString kSerif = QStringLiteral("Liberation Serif");

QFont makeFont(const QString &family, int pixelSize, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontInfo info(font);
    if (info.family() != family || info.italic() != italic)
        fail(QStringLiteral("font \"%1\" is not installed (got \"%2\")").arg(family, info.family()));
    return font;
}

void requireGlyphs(const QFont &font, const QString &text)
{
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t ch : text.toUcs4()) {
        if (!raw.supportsCharacter(ch))
            fail(QStringLiteral("font \"%1\" has no glyph for U+%2")
                     .arg(font.family())
                     .arg(uint(ch), 4, 16, QLatin1Char('0')));
    }
}

class Formula
{
public:
    explicit Formula(int pixelSize, const QString &family = kSerif)
        : m_upright(makeFont(family, pixelSize, false))
        , m_italic(makeFont(family, pixelSize, true))
        , m_index(makeFont(family, std::max(7, int(std::lround(pixelSize * 0.68))), false))
        , m_indexDrop(pixelSize * 0.22)
    {
    }

    Formula &up(const QString &text) { return add(text, Kind::Upright); }
    Formula &it(const QString &text) { return add(text, Kind::Italic); }
    Formula &sub(const QString &text) { return add(text, Kind::Index); }

    qreal width() const
    {
        qreal w = 0;
        for (const Run &run : m_runs)
            w += QFontMetricsF(fontOf(run.kind)).horizontalAdvance(run.text);
        return w;
    }

    // Half the height of a capital: the baseline that lies this far below a
    // line's middle centres the formula on it.
    qreal halfCap() const { return QFontMetricsF(m_upright).capHeight() / 2; }

    // Height of the middle of the equals sign above the baseline: a fraction
    // bar or a minus lies on this line.
    qreal axis() const { return -QFontMetricsF(m_upright).tightBoundingRect(QStringLiteral("=")).center().y(); }

    void draw(QPainter &p, qreal x, qreal baseline) const
    {
        for (const Run &run : m_runs) {
            const QFont &font = fontOf(run.kind);
            p.setFont(font);
            p.drawText(QPointF(x, baseline + (run.kind == Kind::Index ? m_indexDrop : 0)), run.text);
            x += QFontMetricsF(font).horizontalAdvance(run.text);
        }
    }

    // Draws the formula between left and right, centred vertically on middle.
    void drawIn(QPainter &p, qreal left, qreal right, Qt::Alignment align, qreal middle) const
    {
        qreal x = left;
        if (align & Qt::AlignRight)
            x = right - width();
        else if (align & Qt::AlignHCenter)
            x = (left + right - width()) / 2;
        draw(p, std::round(x), std::round(middle + halfCap()));
    }

private:
    enum class Kind { Upright, Italic, Index };
    struct Run
    {
        QString text;
        Kind kind;
    };

    Formula &add(const QString &text, Kind kind)
    {
        requireGlyphs(fontOf(kind), text);
        m_runs.append({text, kind});
        return *this;
    }

    const QFont &fontOf(Kind kind) const
    {
        switch (kind) {
        case Kind::Italic:
            return m_italic;
        case Kind::Index:
            return m_index;
        case Kind::Upright:
            break;
        }
        return m_upright;
    }

    QFont m_upright;
    QFont m_italic;
    QFont m_index;
    qreal m_indexDrop;
    QList<Run> m_runs;
};

// A fraction whose bar starts at left and lies on the row barY; returns the
// width of the bar.
qreal drawFraction(QPainter &p, const Formula &top, const Formula &bottom, qreal left, int barY, int gap)
{
    const int barWidth = int(std::ceil(std::max(top.width(), bottom.width()))) + 4;
    const qreal centre = left + barWidth / 2.0;
    p.fillRect(QRect(int(left), barY, barWidth, 1), Qt::black);
    top.draw(p, std::round(centre - top.width() / 2), barY - gap);
    bottom.draw(p, std::round(centre - bottom.width() / 2), std::round(barY + 1 + gap + 2 * top.halfCap()));
    return barWidth;
}

// ---------------------------------------------------------------------------
// Formula pictures and the places of their edit fields

const QColor kWhite(255, 255, 255);
const QColor kBlankMark(200, 200, 200);

struct FormulaPicture
{
    QString path;
    QImage image;
    QList<QRect> blanks;
};

QImage whitePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

void requireWhite(const QImage &image, const QRect &area, const QString &what)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (image.pixelColor(x, y) != kWhite)
                fail(QStringLiteral("%1: ink at (%2, %3)").arg(what).arg(x).arg(y));
        }
    }
}

// The text is checked against the edit-field places first; only then is each
// place marked with a light box, which the edit field covers when shown.
void markBlanks(FormulaPicture &picture)
{
    for (const QRect &blank : std::as_const(picture.blanks))
        requireWhite(picture.image, blank.adjusted(-1, -1, 1, 1), picture.path);
    QPainter p(&picture.image);
    p.setPen(kBlankMark);
    for (const QRect &blank : std::as_const(picture.blanks))
        p.drawRect(blank.adjusted(0, 0, -1, -1));
}

void setupFormulaPainter(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::black);
}

const QString kDot = QStringLiteral("\u00B7");
const QString kPiLetter = QStringLiteral("\u03C0");
const QString kPhi = QStringLiteral("\u03C6");
const QString kDelta = QStringLiteral("\u0394");

// U(t) = [Um] · Sin(2·π·[F]·t + [φ]) with the three factors left to the
// student; the band under the fields carries the stand's own labels.
FormulaPicture buildFormula()
{
    FormulaPicture picture{QStringLiteral("pictures/stend1_build_formula.jpg"), whitePicture(424, 53),
                           {QRect(95, 15, 47, 21), QRect(254, 15, 47, 21), QRect(346, 15, 47, 21)}};
    const QRect &amplitude = picture.blanks[0];
    const QRect &frequency = picture.blanks[1];
    const QRect &phase = picture.blanks[2];
    const qreal middle = amplitude.top() + amplitude.height() / 2.0;
    constexpr int kSize = 16;
    constexpr int kGap = 5;
    const int width = picture.image.width();

    QPainter p(&picture.image);
    setupFormulaPainter(p);

    Formula(kSize).it(QStringLiteral("U")).up(QStringLiteral("(")).it(QStringLiteral("t")).up(QStringLiteral(") ="))
        .drawIn(p, 5, amplitude.left() - kGap, Qt::AlignRight, middle);

    // The sine hugs the frequency field; the multiplication dot before it
    // stays halfway between the sine and the amplitude field. The operators
    // are spaced out a little so the text fills the gaps between the fields.
    const QString spacedDot = QStringLiteral(" ") + kDot + QStringLiteral(" ");
    const Formula sine = Formula(kSize).up(QStringLiteral("Sin(2") + spacedDot + kPiLetter + spacedDot);
    const qreal sineLeft = std::round(frequency.left() - sine.width());
    sine.drawIn(p, sineLeft, frequency.left(), Qt::AlignLeft, middle);
    Formula(kSize).up(kDot).drawIn(p, amplitude.right() + 1, sineLeft, Qt::AlignHCenter, middle);

    Formula(kSize).up(spacedDot).it(QStringLiteral("t")).up(QStringLiteral(" + "))
        .drawIn(p, frequency.right() + 1, phase.left(), Qt::AlignHCenter, middle);
    Formula(kSize).up(QStringLiteral(")")).drawIn(p, phase.right() + 1 + kGap, width, Qt::AlignLeft, middle);
    p.end();

    requireWhite(picture.image, QRect(0, 37, width, 16), QStringLiteral("lower band of ") + picture.path);
    markBlanks(picture);
    return picture;
}

// U(t) = Um · Sin(2·π·F·t + φ)
FormulaPicture formula()
{
    FormulaPicture picture{QStringLiteral("pictures/stend1_formula.jpg"), whitePicture(317, 43), {}};
    QPainter p(&picture.image);
    setupFormulaPainter(p);
    Formula(18)
        .it(QStringLiteral("U")).up(QStringLiteral("(")).it(QStringLiteral("t")).up(QStringLiteral(") = "))
        .it(QStringLiteral("U")).sub(QStringLiteral("m"))
        .up(QStringLiteral(" ") + kDot + QStringLiteral(" Sin(2") + kDot + kPiLetter + kDot)
        .it(QStringLiteral("F")).up(kDot).it(QStringLiteral("t")).up(QStringLiteral(" + ")).it(kPhi)
        .up(QStringLiteral(")"))
        .drawIn(p, 0, 317, Qt::AlignHCenter, 43 / 2.0);
    return picture;
}

// The measuring task: the period and the shift are read off the chart into
// the two fields; the frequency and the phase follow from them.
FormulaPicture exam()
{
    FormulaPicture picture{QStringLiteral("pictures/stend1_exam.jpg"), whitePicture(262, 103),
                           {QRect(106, 23, 47, 21), QRect(58, 51, 47, 21)}};
    const QRect &period = picture.blanks[0];
    const QRect &shift = picture.blanks[1];
    constexpr int kSize = 13;
    constexpr int kGap = 4;

    QPainter p(&picture.image);
    setupFormulaPainter(p);

    Formula(kSize).up(QStringLiteral("период, ")).it(QStringLiteral("T")).up(QStringLiteral(" ="))
        .drawIn(p, 4, period.left() - kGap, Qt::AlignRight, period.top() + period.height() / 2.0);
    Formula(kSize).up(kDelta).it(QStringLiteral("T")).up(QStringLiteral(" ="))
        .drawIn(p, 4, shift.left() - kGap, Qt::AlignRight, shift.top() + shift.height() / 2.0);

    // The two rules, each as a fraction, with their equals signs lined up;
    // the wider one is centred in the right part of the picture.
    const Formula frequency = Formula(kSize).it(QStringLiteral("F")).up(QStringLiteral(" ="));
    const Formula phase = Formula(kSize).it(kPhi).up(QStringLiteral(" ="));
    const Formula one = Formula(kSize).up(QStringLiteral("1"));
    const Formula shiftPart = Formula(kSize).up(QStringLiteral("360") + kDot + kDelta).it(QStringLiteral("T"));
    const Formula periodPart = Formula(kSize).it(QStringLiteral("T"));
    constexpr qreal kRightPartLeft = 160;
    constexpr qreal kRightPartRight = 258;
    constexpr int kAfterEquals = 5;
    const qreal widest = phase.width() + kAfterEquals + shiftPart.width() + 4;
    const qreal equalsRight = std::round((kRightPartLeft + kRightPartRight - widest) / 2 + phase.width());
    const struct
    {
        const Formula &name;
        const Formula &top;
        int barY;
    } rules[] = {{frequency, one, 33}, {phase, shiftPart, 70}};
    for (const auto &rule : rules) {
        rule.name.draw(p, equalsRight - rule.name.width(), std::round(rule.barY + 0.5 + rule.name.axis()));
        drawFraction(p, rule.top, periodPart, equalsRight + kAfterEquals, rule.barY, 3);
    }
    p.end();

    // The stand's task text runs over the bottom rows of the picture.
    requireWhite(picture.image, QRect(0, 93, picture.image.width(), 10), QStringLiteral("bottom of ") + picture.path);
    markBlanks(picture);
    return picture;
}

// ---------------------------------------------------------------------------
// Stand 3
//
// The formula pictures of stand 3 are rows of short formulas in the gaps
// between the edit fields. Every gap has its own bounds; one font size for a
// whole picture, the largest at which every formula fits its gap.

struct Piece {
    std::function<Formula(int)> make;
    qreal left;
    qreal right;
    Qt::Alignment align;
    qreal middle;
    // The leading U is a complex amplitude: underlined.
    bool complexAmplitude = false;
};

int fittingSize(const QString &what, const QList<Piece> &pieces, int largest, int smallest)
{
    for (int size = largest; size >= smallest; --size) {
        bool fits = true;
        for (const Piece &piece : pieces)
            fits = fits && piece.make(size).width() <= piece.right - piece.left;
        if (fits)
            return size;
    }
    fail(QStringLiteral("%1: the formulas do not fit their gaps even at %2 pixels").arg(what).arg(smallest));
}

void drawPieces(QPainter &p, const QList<Piece> &pieces, int size)
{
    for (const Piece &piece : pieces) {
        const Formula f = piece.make(size);
        qreal x = piece.left;
        if (piece.align & Qt::AlignRight)
            x = piece.right - f.width();
        else if (piece.align & Qt::AlignHCenter)
            x = (piece.left + piece.right - f.width()) / 2;
        x = std::round(x);
        const qreal baseline = std::round(piece.middle + f.halfCap());
        f.draw(p, x, baseline);
        if (piece.complexAmplitude) {
            const qreal w = Formula(size).it(QStringLiteral("U")).width();
            p.fillRect(QRectF(x, baseline + 2, std::ceil(w), 1), Qt::black);
        }
    }
}

qreal middleOf(const QRect &r)
{
    return r.top() + r.height() / 2.0;
}

constexpr int kGap3 = 3;

// Part one: the complex amplitude and the time function of U1 (upper row)
// and U2 (lower row); the student types into the right-hand pair of blanks.
FormulaPicture stend3Part1()
{
    FormulaPicture picture { QStringLiteral("pictures/stend3_part1.jpg"), whitePicture(787, 89),
        { QRect(173, 5, 47, 21), QRect(282, 5, 47, 21), QRect(573, 5, 47, 21), QRect(726, 5, 47, 21),
            QRect(179, 54, 47, 21), QRect(287, 54, 47, 21), QRect(574, 54, 47, 21), QRect(730, 54, 47, 21) } };
    // The step lists and their labels lie on the picture under the upper row.
    const QList<QRect> clear
        = { QRect(490, 30, 84, 14), QRect(574, 30, 52, 22), QRect(645, 30, 84, 14), QRect(727, 30, 52, 22),
              QRect(491, 79, 84, 10), QRect(575, 79, 52, 10), QRect(647, 79, 84, 10), QRect(730, 79, 52, 10) };
    const QString dot = kDot;
    QList<Piece> pieces;
    for (int row = 0; row < 2; ++row) {
        const QString index = QString::number(row + 1);
        const QRect &modulus = picture.blanks[row * 4];
        const QRect &argument = picture.blanks[row * 4 + 1];
        const QRect &amplitude = picture.blanks[row * 4 + 2];
        const QRect &phase = picture.blanks[row * 4 + 3];
        const qreal middle = middleOf(modulus);
        pieces.append({ [=](int s) {
                           return Formula(s)
                               .it(QStringLiteral("U"))
                               .sub(QStringLiteral("m") + index)
                               .up(QStringLiteral(" = "))
                               .it(QStringLiteral("U"))
                               .sub(QStringLiteral("m") + index)
                               .up(dot + QStringLiteral("exp(\u00B1"))
                               .it(QStringLiteral("j"))
                               .up(dot)
                               .it(kPhi)
                               .sub(index)
                               .up(QStringLiteral(") ="));
                       },
            4, qreal(modulus.left() - kGap3), Qt::AlignRight, middle, true });
        pieces.append(
            { [=](int s) { return Formula(s).up(dot + QStringLiteral("exp(\u00B1")).it(QStringLiteral("j")).up(dot); },
                qreal(modulus.right() + 1 + kGap3), qreal(argument.left() - kGap3), Qt::AlignHCenter, middle });
        pieces.append({ [=](int s) { return Formula(s).up(QStringLiteral(");")); }, qreal(argument.right() + 1 + kGap3),
            qreal(argument.right() + 1 + kGap3 + 24), Qt::AlignLeft, middle });
        pieces.append({ [=](int s) {
                           return Formula(s)
                               .it(QStringLiteral("U"))
                               .sub(index)
                               .up(QStringLiteral("("))
                               .it(QStringLiteral("t"))
                               .up(QStringLiteral(") = "))
                               .it(QStringLiteral("U"))
                               .sub(QStringLiteral("m") + index)
                               .up(dot + QStringLiteral("sin(2") + dot + kPiLetter + dot + QStringLiteral("50") + dot)
                               .it(QStringLiteral("t"))
                               .up(QStringLiteral(" + "))
                               .it(kPhi)
                               .sub(index)
                               .up(QStringLiteral(") ="));
                       },
            qreal(argument.right() + 1 + kGap3 + 26), qreal(amplitude.left() - kGap3), Qt::AlignRight, middle });
        pieces.append({ [=](int s) {
                           return Formula(s)
                               .up(dot + QStringLiteral("sin(2") + dot + kPiLetter + dot + QStringLiteral("50") + dot)
                               .it(QStringLiteral("t"))
                               .up(QStringLiteral(" + "));
                       },
            qreal(amplitude.right() + 1 + kGap3), qreal(phase.left() - kGap3), Qt::AlignHCenter, middle });
        pieces.append({ [=](int s) { return Formula(s).up(QStringLiteral(")")); }, qreal(phase.right() + 1 + kGap3),
            qreal(picture.image.width()), Qt::AlignLeft, middle });
    }
    const int size = fittingSize(picture.path, pieces, 16, 11);
    QPainter p(&picture.image);
    setupFormulaPainter(p);
    drawPieces(p, pieces, size);
    p.end();
    for (const QRect &r : clear)
        requireWhite(picture.image, r, QStringLiteral("step lists on ") + picture.path);
    markBlanks(picture);
    return picture;
}

// Part two: the algebraic form with the modulus and the argument worked out
// of it (left column), the exponential form with the two components worked
// out of it (right column).
FormulaPicture stend3Part2()
{
    FormulaPicture picture { QStringLiteral("pictures/stend3_part2.jpg"), whitePicture(758, 122),
        { QRect(170, 5, 47, 21), QRect(247, 5, 47, 21), QRect(195, 44, 47, 21), QRect(274, 44, 47, 21),
            QRect(347, 44, 47, 21), QRect(149, 73, 47, 21), QRect(149, 99, 47, 21), QRect(213, 86, 47, 21),
            QRect(573, 3, 47, 21), QRect(678, 3, 47, 21), QRect(550, 32, 47, 21), QRect(630, 32, 47, 21),
            QRect(698, 32, 47, 21), QRect(551, 62, 47, 21), QRect(624, 62, 47, 21), QRect(695, 62, 47, 21) } };
    // The step button and the stop button of the calculation lie on the picture.
    const QList<QRect> clear = { QRect(327, 100, 179, 22), QRect(511, 100, 49, 22) };
    const auto &b = picture.blanks;
    const QString dot = kDot;
    const QString pm = QStringLiteral("\u00B1");
    auto after = [](const QRect &r) { return qreal(r.right() + 1 + kGap3); };
    auto before = [](const QRect &r) { return qreal(r.left() - kGap3); };
    auto quantity = [](Formula &f, const QString &index) -> Formula & { return f.it(QStringLiteral("U")).sub(index); };
    constexpr qreal kRightColumn = 402;
    QList<Piece> pieces = {
        // U = ±Uma ± j·Ump = ±[ ] ± j·[ ]
        { [=](int s) {
             Formula f(s);
             quantity(f, QStringLiteral("m")).up(QStringLiteral(" = ") + pm);
             quantity(f, QStringLiteral("ma"))
                 .up(QStringLiteral(" ") + pm + QStringLiteral(" "))
                 .it(QStringLiteral("j"))
                 .up(dot);
             quantity(f, QStringLiteral("mp")).up(QStringLiteral(" = ") + pm);
             return f;
         },
            4, before(b[0]), Qt::AlignRight, middleOf(b[0]), true },
        { [=](int s) { return Formula(s).up(pm + QStringLiteral(" ")).it(QStringLiteral("j")).up(dot); }, after(b[0]),
            before(b[1]), Qt::AlignHCenter, middleOf(b[0]) },
        // Um = √((Uma)² + (Ump)²) = √(([ ])² + ([ ])²) = [ ]
        { [=](int s) {
             Formula f(s);
             quantity(f, QStringLiteral("m")).up(QStringLiteral(" = \u221A(("));
             quantity(f, QStringLiteral("ma")).up(QStringLiteral(")\u00B2 + ("));
             quantity(f, QStringLiteral("mp")).up(QStringLiteral(")\u00B2) = \u221A(("));
             return f;
         },
            4, before(b[2]), Qt::AlignRight, middleOf(b[2]) },
        { [=](int s) { return Formula(s).up(QStringLiteral(")\u00B2+(")); }, after(b[2]), before(b[3]),
            Qt::AlignHCenter, middleOf(b[2]) },
        { [=](int s) { return Formula(s).up(QStringLiteral(")\u00B2)=")); }, after(b[3]), before(b[4]),
            Qt::AlignHCenter, middleOf(b[2]) },
        // φ = arctg(Ump / Uma) = arctg [ ] over [ ] = [ ]
        { [=](int s) {
             Formula f(s);
             f.it(kPhi).up(QStringLiteral(" = arctg("));
             quantity(f, QStringLiteral("mp")).up(QStringLiteral(" / "));
             quantity(f, QStringLiteral("ma")).up(QStringLiteral(") = arctg"));
             return f;
         },
            4, before(b[5]), Qt::AlignRight, middleOf(b[7]) },
        { [=](int s) { return Formula(s).up(QStringLiteral("=")); }, after(b[5]), before(b[7]), Qt::AlignHCenter,
            middleOf(b[7]) },
        // U = Um·exp(±j·φ) = [ ]·exp(±j·[ ])
        { [=](int s) {
             Formula f(s);
             quantity(f, QStringLiteral("m")).up(QStringLiteral(" = "));
             quantity(f, QStringLiteral("m"))
                 .up(dot + QStringLiteral("exp(") + pm)
                 .it(QStringLiteral("j"))
                 .up(dot)
                 .it(kPhi)
                 .up(QStringLiteral(") ="));
             return f;
         },
            kRightColumn, before(b[8]), Qt::AlignRight, middleOf(b[8]), true },
        { [=](int s) { return Formula(s).up(dot + QStringLiteral("exp(") + pm).it(QStringLiteral("j")).up(dot); },
            after(b[8]), before(b[9]), Qt::AlignHCenter, middleOf(b[8]) },
        { [=](int s) { return Formula(s).up(QStringLiteral(")")); }, after(b[9]), 758, Qt::AlignLeft, middleOf(b[8]) },
        // Uma = Um·cos(φ) = [ ]·cos([ ]) = [ ]
        { [=](int s) {
             Formula f(s);
             quantity(f, QStringLiteral("ma")).up(QStringLiteral(" = "));
             quantity(f, QStringLiteral("m")).up(dot + QStringLiteral("cos(")).it(kPhi).up(QStringLiteral(") ="));
             return f;
         },
            kRightColumn, before(b[10]), Qt::AlignRight, middleOf(b[10]) },
        { [=](int s) { return Formula(s).up(dot + QStringLiteral("cos(")); }, after(b[10]), before(b[11]),
            Qt::AlignHCenter, middleOf(b[10]) },
        { [=](int s) { return Formula(s).up(QStringLiteral(")=")); }, after(b[11]), before(b[12]), Qt::AlignHCenter,
            middleOf(b[10]) },
        // Ump = Um·sin(φ) = [ ]·sin([ ]) = [ ]
        { [=](int s) {
             Formula f(s);
             quantity(f, QStringLiteral("mp")).up(QStringLiteral(" = "));
             quantity(f, QStringLiteral("m")).up(dot + QStringLiteral("sin(")).it(kPhi).up(QStringLiteral(") ="));
             return f;
         },
            kRightColumn, before(b[13]), Qt::AlignRight, middleOf(b[13]) },
        { [=](int s) { return Formula(s).up(dot + QStringLiteral("sin(")); }, after(b[13]), before(b[14]),
            Qt::AlignHCenter, middleOf(b[13]) },
        { [=](int s) { return Formula(s).up(QStringLiteral(")=")); }, after(b[14]), before(b[15]), Qt::AlignHCenter,
            middleOf(b[13]) },
    };
    const int size = fittingSize(picture.path, pieces, 15, 10);
    QPainter p(&picture.image);
    setupFormulaPainter(p);
    drawPieces(p, pieces, size);
    // The fraction bar between numerator and denominator of the arctangent.
    p.fillRect(QRect(b[5].left(), (b[5].bottom() + b[6].top()) / 2 + 1, b[5].width(), 1), Qt::black);
    p.end();
    for (const QRect &r : clear)
        requireWhite(picture.image, r, QStringLiteral("buttons on ") + picture.path);
    markBlanks(picture);
    return picture;
}

// Part one's knowledge check: the period and the shift of the exercise are
// shown in the two fields; the frequency and the phase follow from them.
FormulaPicture stend3Exam1()
{
    FormulaPicture picture { QStringLiteral("pictures/stend3_exam1.jpg"), whitePicture(262, 103),
        { QRect(104, 24, 47, 21), QRect(56, 51, 47, 21) } };
    const QRect &period = picture.blanks[0];
    const QRect &shift = picture.blanks[1];
    constexpr int kSize = 13;

    QPainter p(&picture.image);
    setupFormulaPainter(p);
    drawPieces(p,
        { { [](int s) {
               return Formula(s).up(QStringLiteral("период, ")).it(QStringLiteral("T")).up(QStringLiteral(" ="));
           },
              4, qreal(period.left() - 4), Qt::AlignRight, middleOf(period) },
            { [](int s) { return Formula(s).up(kDelta).it(QStringLiteral("T")).up(QStringLiteral(" =")); }, 4,
                qreal(shift.left() - 4), Qt::AlignRight, middleOf(shift) } },
        kSize);

    const Formula frequency = Formula(kSize).it(QStringLiteral("F")).up(QStringLiteral(" ="));
    const Formula phase = Formula(kSize).it(kPhi).up(QStringLiteral(" ="));
    const Formula one = Formula(kSize).up(QStringLiteral("1"));
    const Formula shiftPart = Formula(kSize).up(QStringLiteral("360") + kDot + kDelta).it(QStringLiteral("T"));
    const Formula periodPart = Formula(kSize).it(QStringLiteral("T"));
    constexpr qreal kRulesLeft = 158;
    constexpr qreal kRulesRight = 258;
    const qreal widest = phase.width() + 5 + shiftPart.width() + 4;
    const qreal equalsRight = std::round((kRulesLeft + kRulesRight - widest) / 2 + phase.width());
    frequency.draw(p, equalsRight - frequency.width(), std::round(34 + 0.5 + frequency.axis()));
    drawFraction(p, one, periodPart, equalsRight + 5, 34, 3);
    phase.draw(p, equalsRight - phase.width(), std::round(72 + 0.5 + phase.axis()));
    drawFraction(p, shiftPart, periodPart, equalsRight + 5, 72, 3);
    p.end();
    markBlanks(picture);
    return picture;
}

// Part two's knowledge check: the exercise on the left, the answer on the right.
FormulaPicture stend3Exam2()
{
    FormulaPicture picture { QStringLiteral("pictures/stend3_exam2.jpg"), whitePicture(228, 63),
        { QRect(46, 2, 47, 21), QRect(169, 2, 47, 21), QRect(33, 31, 47, 21), QRect(169, 32, 47, 21) } };
    const auto &b = picture.blanks;
    auto named = [](const QString &index) {
        return [index](int s) { return Formula(s).it(QStringLiteral("U")).sub(index).up(QStringLiteral(" =")); };
    };
    auto mark = [](const QString &text) { return [text](int s) { return Formula(s).up(text); }; };
    const QList<Piece> pieces = {
        { named(QStringLiteral("m")), 2, qreal(b[0].left() - 4), Qt::AlignRight, middleOf(b[0]) },
        { mark(QStringLiteral(";")), qreal(b[0].right() + 3), 110, Qt::AlignLeft, middleOf(b[0]) },
        { named(QStringLiteral("ma")), 112, qreal(b[1].left() - 4), Qt::AlignRight, middleOf(b[1]) },
        { mark(QStringLiteral(";")), qreal(b[1].right() + 3), 228, Qt::AlignLeft, middleOf(b[1]) },
        { [](int s) { return Formula(s).it(kPhi).up(QStringLiteral(" =")); }, 2, qreal(b[2].left() - 4), Qt::AlignRight,
            middleOf(b[2]) },
        { mark(QStringLiteral(".")), qreal(b[2].right() + 3), 110, Qt::AlignLeft, middleOf(b[2]) },
        { named(QStringLiteral("mp")), 112, qreal(b[3].left() - 4), Qt::AlignRight, middleOf(b[3]) },
        { mark(QStringLiteral(".")), qreal(b[3].right() + 3), 228, Qt::AlignLeft, middleOf(b[3]) },
    };
    const int size = fittingSize(picture.path, pieces, 14, 10);
    QPainter p(&picture.image);
    setupFormulaPainter(p);
    drawPieces(p, pieces, size);
    p.end();
    markBlanks(picture);
    return picture;
}

// ---------------------------------------------------------------------------
// Stand 2
//
// The signal formulas of stand 2 serve two frames: the build fields and the
// demonstration's step lists lie on the same blanks, so each blank is the
// union of a field's place and a list's place, and stays unmarked (a mark
// would show beside the narrower of the two).

// U1(t) or U2(t) = [Um] · Sin(2 · π · [F] · t + [φ]).
FormulaPicture stend2Signal(const QString &path, const QString &index, int width, int height, int amplitudeX,
                            int frequencyX, int phaseX)
{
    FormulaPicture picture{path, whitePicture(width, height),
                           {QRect(amplitudeX, 7, 50, 21), QRect(frequencyX, 7, 50, 21), QRect(phaseX, 7, 50, 21)}};
    const QRect &amplitude = picture.blanks[0];
    const QRect &frequency = picture.blanks[1];
    const QRect &phase = picture.blanks[2];
    const qreal middle = amplitude.top() + amplitude.height() / 2.0;
    constexpr int kSize = 15;
    constexpr int kGap = 3;

    QPainter p(&picture.image);
    setupFormulaPainter(p);
    Formula(kSize).it(QStringLiteral("U")).sub(index).up(QStringLiteral("(")).it(QStringLiteral("t"))
        .up(QStringLiteral(") ="))
        .drawIn(p, 2, amplitude.left() - kGap, Qt::AlignRight, middle);
    const QString spacedDot = QStringLiteral(" ") + kDot + QStringLiteral(" ");
    const Formula sine = Formula(kSize).up(QStringLiteral("Sin(2") + spacedDot + kPiLetter + spacedDot);
    const qreal sineLeft = std::round(frequency.left() - kGap - sine.width());
    sine.drawIn(p, sineLeft, frequency.left(), Qt::AlignLeft, middle);
    Formula(kSize).up(kDot).drawIn(p, amplitude.right() + 1, sineLeft, Qt::AlignHCenter, middle);
    Formula(kSize).up(kDot + QStringLiteral(" ")).it(QStringLiteral("t")).up(QStringLiteral(" +"))
        .drawIn(p, frequency.right() + 1, phase.left(), Qt::AlignHCenter, middle);
    Formula(kSize).up(QStringLiteral(")")).drawIn(p, phase.right() + 2, width, Qt::AlignLeft, middle);
    p.end();

    // The unit labels of the stand lie under the blanks.
    requireWhite(picture.image, QRect(0, 29, width, height - 29), QStringLiteral("lower band of ") + picture.path);
    for (const QRect &blank : std::as_const(picture.blanks))
        requireWhite(picture.image, blank.adjusted(-1, -1, 1, 1), picture.path);
    return picture;
}

// U(t) = Um · Sin(2·π·F·t + φ), the formula both signals follow.
FormulaPicture stend2Formula()
{
    FormulaPicture picture{QStringLiteral("pictures/stend2_formula.jpg"), whitePicture(317, 43), {}};
    QPainter p(&picture.image);
    setupFormulaPainter(p);
    Formula(18)
        .it(QStringLiteral("U")).up(QStringLiteral("(")).it(QStringLiteral("t")).up(QStringLiteral(") = "))
        .it(QStringLiteral("U")).sub(QStringLiteral("m"))
        .up(QStringLiteral(" ") + kDot + QStringLiteral(" Sin(2") + kDot + kPiLetter + kDot)
        .it(QStringLiteral("F")).up(kDot).it(QStringLiteral("t")).up(QStringLiteral(" + ")).it(kPhi)
        .up(QStringLiteral(")"))
        .drawIn(p, 0, 317, Qt::AlignHCenter, 43 / 2.0);
    return picture;
}

// период, T = [__];  ΔT = [__];  F = 1/T;  φ = 360 · ΔT / T, on one line.
FormulaPicture stend2Exam()
{
    FormulaPicture picture{QStringLiteral("pictures/stend2_exam.jpg"), whitePicture(455, 50),
                           {QRect(92, 13, 47, 21), QRect(205, 13, 47, 21)}};
    const QRect &period = picture.blanks[0];
    const QRect &shift = picture.blanks[1];
    const qreal middle = period.top() + period.height() / 2.0;
    constexpr int kSize = 14;
    constexpr int kGap = 4;

    QPainter p(&picture.image);
    setupFormulaPainter(p);
    Formula(kSize).up(QStringLiteral("период, ")).it(QStringLiteral("T")).up(QStringLiteral(" ="))
        .drawIn(p, 2, period.left() - kGap, Qt::AlignRight, middle);
    Formula(kSize).up(QStringLiteral(";")).drawIn(p, period.right() + 3, shift.left(), Qt::AlignLeft, middle);
    Formula(kSize).up(kDelta).it(QStringLiteral("T")).up(QStringLiteral(" ="))
        .drawIn(p, period.right() + 1 + kGap, shift.left() - kGap, Qt::AlignRight, middle);
    Formula(kSize)
        .up(QStringLiteral(";    ")).it(QStringLiteral("F")).up(QStringLiteral(" = 1/")).it(QStringLiteral("T"))
        .up(QStringLiteral(";   ")).it(kPhi).up(QStringLiteral(" = 360 ") + kDot + QStringLiteral(" ") + kDelta)
        .it(QStringLiteral("T")).up(QStringLiteral(" / ")).it(QStringLiteral("T"))
        .drawIn(p, shift.right() + 3, 453, Qt::AlignLeft, middle);
    p.end();
    markBlanks(picture);
    return picture;
}

void writePreviews(const QString &folder, const FormulaPicture &picture)
{
    const QString base = QDir(folder).filePath(QFileInfo(picture.path).completeBaseName());
    writePng(base + QStringLiteral(".png"), picture.image);
    QImage tinted = picture.image;
    QPainter p(&tinted);
    for (const QRect &blank : picture.blanks)
        p.fillRect(blank, QColor(255, 120, 120, 110));
    p.end();
    writePng(base + QStringLiteral(".blanks.png"), tinted);
}

// ---------------------------------------------------------------------------
// Button glyphs
//
// At 16 x 16 every pixel counts, so the glyphs are drawn pixel by pixel from
// a map (one letter per pixel, '.' is transparent) or plotted column by
// column; only slanted edges get antialiasing.

struct Swatch
{
    char key;
    QRgb colour;
};

QImage transparentGlyph(int size = 16)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage pixelMap(const QStringList &rows, const QList<Swatch> &swatches)
{
    QImage image = transparentGlyph();
    if (rows.size() != 16)
        fail(QStringLiteral("a glyph map needs 16 rows"));
    for (int y = 0; y < 16; ++y) {
        if (rows[y].size() != 16)
            fail(QStringLiteral("glyph row %1 is not 16 pixels wide: \"%2\"").arg(y).arg(rows[y]));
        for (int x = 0; x < 16; ++x) {
            const QChar key = rows[y][x];
            if (key == QLatin1Char('.'))
                continue;
            bool known = false;
            for (const Swatch &swatch : swatches) {
                if (key == QLatin1Char(swatch.key)) {
                    image.setPixel(x, y, swatch.colour);
                    known = true;
                }
            }
            if (!known)
                fail(QStringLiteral("glyph row %1 has an unknown colour '%2'").arg(y).arg(key));
        }
    }
    return image;
}

QImage handGlyph()
{
    return pixelMap(
        {
            QStringLiteral("................"),
            QStringLiteral("................"),
            QStringLiteral("................"),
            QStringLiteral(".....oooo......."),
            QStringLiteral("....osssshooooo."),
            QStringLiteral("ooooshhsssssssso"),
            QStringLiteral("ocwosssssssssddo"),
            QStringLiteral("ocwossssoooooo.."),
            QStringLiteral("ocwossssssssdo.."),
            QStringLiteral("ocwossssoooooo.."),
            QStringLiteral("ocwossssssssdo.."),
            QStringLiteral("ocwossssooooo..."),
            QStringLiteral("ocwodsssssssdo.."),
            QStringLiteral("oooo.ddddddooo.."),
            QStringLiteral(".....ooooooo...."),
            QStringLiteral("................"),
        },
        {{'o', qRgb(70, 45, 30)},
         {'s', qRgb(250, 210, 165)},
         {'h', qRgb(255, 235, 210)},
         {'d', qRgb(215, 160, 115)},
         {'c', qRgb(60, 100, 190)},
         {'w', qRgb(140, 175, 235)}});
}

QImage doorGlyph()
{
    return pixelMap(
        {
            QStringLiteral("................"),
            QStringLiteral("......gggggggggg"),
            QStringLiteral("oo....gffffffffg"),
            QStringLiteral("obo...gfkkkkkkfg"),
            QStringLiteral("obbo..gfkkkkkkfg"),
            QStringLiteral("obbbo.gfkkkkkkfg"),
            QStringLiteral("obbbbogfkkkkkkfg"),
            QStringLiteral("obbbbbofkkkkkkfg"),
            QStringLiteral("obbybbofkkkkkkfg"),
            QStringLiteral("obbybbofkkkkkkfg"),
            QStringLiteral("obbbbbofkkkkkkfg"),
            QStringLiteral("obbbbbofkkkkkkfg"),
            QStringLiteral("obbbbbofkkkkkkfg"),
            QStringLiteral("obbbbbofffffffff"),
            QStringLiteral("ooobbbogggggggg."),
            QStringLiteral("...oooo........."),
        },
        {{'o', qRgb(80, 45, 20)},
         {'b', qRgb(160, 95, 45)},
         {'y', qRgb(250, 205, 60)},
         {'g', qRgb(150, 140, 125)},
         {'f', qRgb(235, 225, 205)},
         {'k', qRgb(40, 35, 45)}});
}

void setPixelIfInside(QImage &image, int x, int y, QRgb colour)
{
    if (image.rect().contains(x, y))
        image.setPixel(x, y, colour);
}

// Plots y = f(x) one pixel per column and fills the vertical steps between
// neighbouring columns so the curve stays connected.
void plotCurve(QImage &image, int x0, int x1, const std::function<double(int)> &f, QRgb colour)
{
    std::vector<int> ys;
    for (int x = x0; x <= x1; ++x)
        ys.push_back(int(std::lround(f(x))));
    for (int i = 0; i < int(ys.size()); ++i) {
        const int x = x0 + i;
        int from = ys[i];
        int to = ys[i];
        if (i + 1 < int(ys.size())) {
            const int next = ys[i + 1];
            if (next > from + 1)
                to = next - 1;
            else if (next < from - 1)
                to = next + 1;
        }
        for (int y = std::min(from, to); y <= std::max(from, to); ++y)
            setPixelIfInside(image, x, y, colour);
    }
}

const QRgb kAxis = qRgb(0, 0, 0);
const QRgb kRed = qRgb(220, 20, 20);
const QRgb kBlue = qRgb(20, 60, 230);

// Two axes with arrow tips: the time axis through the middle.
void drawAxes(QImage &image)
{
    for (int y = 1; y <= 14; ++y)
        image.setPixel(1, y, kAxis);
    for (int x = 1; x <= 15; ++x)
        image.setPixel(x, 8, kAxis);
    image.setPixel(0, 2, kAxis);
    image.setPixel(2, 2, kAxis);
    image.setPixel(14, 7, kAxis);
    image.setPixel(14, 9, kAxis);
}

double sineRow(int x, double phase)
{
    // One period over columns 2..14, amplitude of five pixels around row 8.
    return 8 - 5 * std::sin(2 * kPi * (x - 2) / 12.0 + phase);
}

QImage demoChartGlyph()
{
    QImage image = transparentGlyph();
    drawAxes(image);
    plotCurve(image, 2, 14, [](int x) { return 13.0 - (x - 2) * 11.0 / 12.0; }, kBlue);
    plotCurve(image, 2, 14, [](int x) { return sineRow(x, 0); }, kRed);
    return image;
}

QImage buildChartGlyph()
{
    QImage image = transparentGlyph();
    drawAxes(image);
    plotCurve(image, 2, 14, [](int x) { return sineRow(x, kPi / 2); }, kBlue);
    plotCurve(image, 2, 14, [](int x) { return sineRow(x, 0); }, kRed);
    return image;
}

// A blue shield with a gold rim and a gold wave across it.
QImage emblemGlyph()
{
    return pixelMap(
        {
            QStringLiteral("................"),
            QStringLiteral(".oooooooooooooo."),
            QStringLiteral(".oggggggggggggo."),
            QStringLiteral(".ogbbbbbbbbbbgo."),
            QStringLiteral(".ogbbbbbbbbbbgo."),
            QStringLiteral(".ogbyybbbbbbbgo."),
            QStringLiteral(".ogybbybbbbbbgo."),
            QStringLiteral(".ogbbbbybbbbbgo."),
            QStringLiteral(".ogbbbbbybbybgo."),
            QStringLiteral(".ogbbbbbbyybbgo."),
            QStringLiteral(".oggbbbbbbbbggo."),
            QStringLiteral("..oggbbbbbbggo.."),
            QStringLiteral("...oggbbbbggo..."),
            QStringLiteral("....oggggggo...."),
            QStringLiteral(".....oooooo....."),
            QStringLiteral("................"),
        },
        {{'o', qRgb(90, 65, 10)}, {'g', qRgb(235, 185, 40)}, {'b', qRgb(30, 70, 170)}, {'y', qRgb(255, 220, 90)}});
}

QImage playGlyph()
{
    QImage image = transparentGlyph();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 110, 30));
    p.drawPolygon(QPolygonF({QPointF(3, 1), QPointF(15, 8), QPointF(3, 15)}));
    QLinearGradient fill(0, 2, 0, 14);
    fill.setColorAt(0, QColor(120, 220, 110));
    fill.setColorAt(1, QColor(40, 160, 50));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF({QPointF(4, 3), QPointF(13, 8), QPointF(4, 13)}));
    return image;
}

QImage pauseGlyph()
{
    QImage image = transparentGlyph();
    QPainter p(&image);
    for (const int left : {3, 9}) {
        p.fillRect(QRect(left, 2, 4, 12), QColor(40, 40, 50));
        p.fillRect(QRect(left + 1, 3, 1, 10), QColor(105, 105, 120));
    }
    return image;
}

QImage stopGlyph()
{
    QImage image = transparentGlyph();
    QPainter p(&image);
    p.fillRect(QRect(2, 2, 12, 12), QColor(110, 10, 10));
    p.fillRect(QRect(3, 3, 10, 10), QColor(175, 25, 25));
    p.fillRect(QRect(3, 3, 10, 1), QColor(215, 80, 80));
    p.fillRect(QRect(3, 4, 1, 9), QColor(200, 55, 55));
    return image;
}

// ---------------------------------------------------------------------------
// Icons
//
// The window icon: a blue sine wave over a small oscilloscope screen. It is
// drawn on a 48 x 48 grid; the desktop sizes scale that grid, and the
// scalable icon writes the same shapes as SVG.

namespace icon {

constexpr QRectF kCase(1.5, 5.5, 45, 37);
constexpr qreal kCaseRadius = 5;
constexpr QRect kScreen(6, 10, 36, 28);
constexpr qreal kWaveLeft = 3.5;
constexpr qreal kWaveRight = 44.5;
constexpr qreal kWaveMiddle = 24; // kScreen.top() + 14
constexpr qreal kWaveHeight = 9.5;
constexpr int kWaveSteps = 200;

// One and a half periods, a little wider than the screen.
QPointF wavePoint(int i)
{
    return { kWaveLeft + (kWaveRight - kWaveLeft) * i / kWaveSteps,
        kWaveMiddle - kWaveHeight * std::sin(3 * kPi * i / kWaveSteps) };
}

} // namespace icon

QImage appIcon(int size = 48)
{
    using namespace icon;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 48.0, size / 48.0);
    // Hairlines of the 48-pixel drawing stay one pixel wide at the small
    // sizes and grow with the large ones.
    const qreal hairline = std::max(1.0, size / 48.0) * 48.0 / size;
    // The graticule is only drawn where it can be told apart.
    const bool graticule = size >= 32;

    // The case with its light frame.
    QLinearGradient bezel(0, 5, 0, 43);
    bezel.setColorAt(0, QColor(240, 242, 245));
    bezel.setColorAt(1, QColor(175, 180, 188));
    p.setPen(QPen(QColor(95, 100, 110), hairline));
    p.setBrush(bezel);
    p.drawRoundedRect(kCase, kCaseRadius, kCaseRadius);

    // The screen with its graticule.
    QLinearGradient glass(0, kScreen.top(), 0, kScreen.bottom());
    glass.setColorAt(0, QColor(15, 55, 30));
    glass.setColorAt(1, QColor(5, 25, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRect(kScreen);
    p.setRenderHint(QPainter::Antialiasing, size != 48);
    if (graticule) {
        p.setPen(QPen(QColor(40, 95, 55), size == 48 ? 0 : hairline));
        for (int x = kScreen.left() + 6; x < kScreen.right(); x += 6)
            p.drawLine(x, kScreen.top() + 1, x, kScreen.bottom() - 1);
        for (int y = kScreen.top() + 7; y < kScreen.bottom(); y += 7)
            p.drawLine(kScreen.left() + 1, y, kScreen.right() - 1, y);
    }
    p.setPen(QPen(QColor(70, 140, 85), size == 48 ? 0 : hairline));
    p.drawLine(kScreen.left() + 1, kScreen.top() + 14, kScreen.right() - 1, kScreen.top() + 14);
    p.setPen(QPen(QColor(30, 30, 30), size == 48 ? 0 : hairline));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kScreen.adjusted(0, 0, -1, -1));

    QPainterPath wave;
    wave.moveTo(wavePoint(0));
    for (int i = 1; i <= kWaveSteps; ++i)
        wave.lineTo(wavePoint(i));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
    p.setPen(QPen(QColor(25, 95, 235), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
    p.setPen(QPen(QColor(150, 200, 255), std::max(1.0, hairline), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------------------
// Splash
//
// The header carries the maker's name and what it offers on a white ground;
// its lower right corner stays white for the two labels the window lays over
// it. The three slides are large white words on a blue ground, kept clear of
// the corner where the window's "далее" button appears.

const QString kSans = QStringLiteral("Liberation Sans");
const QRect kSplashLabels(250, 82, 149, 18); // "Наш сайт:" and the address, with a margin
const QRect kSplashButton(318, 169, 81, 31); // "далее" over the slides, with a margin

QFont splashFont(int pixelSize, bool bold)
{
    QFont font(kSans);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontInfo info(font);
    if (info.family() != kSans || info.bold() != bold)
        fail(QStringLiteral("font \"%1\" is not installed (got \"%2\")").arg(kSans, info.family()));
    return font;
}

// Draws one line of text centred on centreX with its baseline at baseline,
// refusing any that would run into `keepClear` or out of the picture.
QRect drawSplashLine(QPainter &p, const QString &text, const QFont &font, qreal centreX, qreal baseline,
    const QColor &colour, const QRect &keepClear, const QString &what)
{
    requireGlyphs(font, text);
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    const QPointF origin(std::round(centreX - width / 2), std::round(baseline));
    const QRect box = metrics.tightBoundingRect(text).translated(origin).toAlignedRect();
    if (!QRect(0, 0, p.device()->width(), p.device()->height()).contains(box.adjusted(-2, -2, 2, 2)))
        fail(QStringLiteral("%1: \"%2\" does not fit").arg(what, text));
    if (box.adjusted(-2, -2, 2, 2).intersects(keepClear))
        fail(QStringLiteral("%1: \"%2\" runs into the place kept clear").arg(what, text));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(origin, text);
    return box;
}

// A rounded blue tile with a white sine wave: the maker's mark.
void drawSplashMark(QPainter &p, const QRectF &tile)
{
    QLinearGradient ground(tile.topLeft(), tile.bottomLeft());
    ground.setColorAt(0, QColor(45, 110, 215));
    ground.setColorAt(1, QColor(15, 55, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(tile, 12, 12);

    QPainterPath wave;
    const qreal middle = tile.center().y();
    for (int i = 0; i <= 100; ++i) {
        const qreal x = tile.left() + 8 + (tile.width() - 16) * i / 100.0;
        const qreal y = middle - tile.height() * 0.27 * std::sin(2 * kPi * i / 100.0);
        if (i == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(tile.left() + 8, middle), QPointF(tile.right() - 8, middle));
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
}

QImage splashHeader()
{
    QImage image = whitePicture(399, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    QLinearGradient band(0, 0, 399, 0);
    band.setColorAt(0, QColor(15, 55, 150));
    band.setColorAt(1, QColor(60, 135, 230));
    p.fillRect(QRect(0, 0, 399, 6), band);

    drawSplashMark(p, QRectF(14.5, 18.5, 62, 62));

    const QString what = QStringLiteral("splash header");
    const QFont name = splashFont(38, true);
    const qreal nameLeft = 92;
    const qreal nameWidth = QFontMetricsF(name).horizontalAdvance(QStringLiteral("Kortiwan"));
    drawSplashLine(
        p, QStringLiteral("Kortiwan"), name, nameLeft + nameWidth / 2, 52, QColor(20, 50, 130), kSplashLabels, what);

    const QFont offer = splashFont(13, false);
    const QString line1 = QStringLiteral("Учебные программы, сайты и реклама");
    const qreal line1Width = QFontMetricsF(offer).horizontalAdvance(line1);
    drawSplashLine(p, line1, offer, nameLeft + 2 + line1Width / 2, 71, QColor(70, 80, 100), kSplashLabels, what);

    const QFont small = splashFont(11, false);
    const QString line2 = QStringLiteral("Разработка \u00B7 дизайн \u00B7 поддержка");
    const qreal line2Width = QFontMetricsF(small).horizontalAdvance(line2);
    drawSplashLine(p, line2, small, 14 + line2Width / 2, 94, QColor(45, 110, 215), kSplashLabels, what);
    p.end();

    requireWhite(image, kSplashLabels.adjusted(0, 0, 0, -2), what);
    return image;
}

// The blue ground of a slide with faint waves running across it.
QImage splashGround()
{
    QImage image(399, 200, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient ground(0, 0, 399, 200);
    ground.setColorAt(0, QColor(30, 85, 190));
    ground.setColorAt(1, QColor(10, 35, 115));
    p.fillRect(image.rect(), ground);

    const struct {
        qreal middle, amplitude, periods, phase;
        int alpha;
    } waves[] = { { 150, 22, 1.5, 0.0, 34 }, { 160, 14, 2.5, 1.2, 26 }, { 40, 12, 1.0, 2.5, 20 } };
    p.setBrush(Qt::NoBrush);
    for (const auto &w : waves) {
        QPainterPath path;
        for (int x = -4; x <= 403; x += 2) {
            const qreal y = w.middle - w.amplitude * std::sin(2 * kPi * w.periods * x / 399.0 + w.phase);
            if (x == -4)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        p.setPen(QPen(QColor(255, 255, 255, w.alpha), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }
    return image;
}

struct SplashLine {
    QString text;
    int pixelSize;
    bool bold;
    QColor colour;
    qreal baseline;
};

QImage splashSlide(const QString &what, const QList<SplashLine> &lines)
{
    QImage image = splashGround();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const SplashLine &line : lines) {
        const QFont font = splashFont(line.pixelSize, line.bold);
        // A soft shadow keeps the letters clear of the waves behind them.
        drawSplashLine(p, line.text, font, 199.5 + 2, line.baseline + 2, QColor(0, 10, 40, 120), kSplashButton, what);
        drawSplashLine(p, line.text, font, 199.5, line.baseline, line.colour, kSplashButton, what);
    }
    return image;
}

const QColor kSlideWhite(255, 255, 255);
const QColor kSlideGold(255, 214, 80);

// "Here is room ..."
QImage splashSlide1()
{
    return splashSlide(QStringLiteral("splash slide 1"),
        { { QStringLiteral("Здесь есть"), 44, true, kSlideWhite, 88 },
            { QStringLiteral("место"), 56, true, kSlideGold, 148 } });
}

// "... for your banner"
QImage splashSlide2()
{
    return splashSlide(QStringLiteral("splash slide 2"),
        { { QStringLiteral("для вашего"), 44, true, kSlideWhite, 88 },
            { QStringLiteral("баннера"), 56, true, kSlideGold, 148 } });
}

// An invitation to send proposals, with the contact address.
QImage splashSlide3()
{
    return splashSlide(QStringLiteral("splash slide 3"),
        { { QStringLiteral("Присылайте"), 36, true, kSlideWhite, 62 },
            { QStringLiteral("ваши предложения:"), 30, true, kSlideWhite, 102 },
            { QStringLiteral("reklama@kortiwan.example"), 22, true, kSlideGold, 146 } });
}

// The same drawing as SVG, for the desktop's scalable icon.
QByteArray appIconSvg()
{
    using namespace icon;
    const auto n = [](qreal v) { return QString::number(v, 'f', 2); };
    QString wave;
    for (int i = 0; i <= kWaveSteps; i += 2) {
        const QPointF pt = wavePoint(i);
        wave
            += QStringLiteral("%1%2,%3").arg(i == 0 ? QStringLiteral("M") : QStringLiteral(" L"), n(pt.x()), n(pt.y()));
    }
    QString grid;
    for (int x = kScreen.left() + 6; x < kScreen.right(); x += 6)
        grid += QStringLiteral("M%1.5,%2V%3").arg(x).arg(kScreen.top() + 1).arg(kScreen.bottom());
    for (int y = kScreen.top() + 7; y < kScreen.bottom(); y += 7)
        grid += QStringLiteral("M%1,%2.5H%3").arg(kScreen.left() + 1).arg(y).arg(kScreen.right());
    const QString axis
        = QStringLiteral("M%1,%2.5H%3").arg(kScreen.left() + 1).arg(kScreen.top() + 14).arg(kScreen.right());

    QString svg = QStringLiteral(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <defs>
    <linearGradient id="bezel" x1="0" y1="5" x2="0" y2="43" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#f0f2f5"/><stop offset="1" stop-color="#afb4bc"/>
    </linearGradient>
    <linearGradient id="glass" x1="0" y1="%1" x2="0" y2="%2" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#0f371e"/><stop offset="1" stop-color="#05190c"/>
    </linearGradient>
  </defs>
  <rect x="%3" y="%4" width="%5" height="%6" rx="%7" fill="url(#bezel)" stroke="#5f646e"/>
  <rect x="%8" y="%14" width="%9" height="%10" fill="url(#glass)" stroke="#1e1e1e"/>
  <path d="%11" fill="none" stroke="#285f37"/>
  <path d="%12" fill="none" stroke="#468c55"/>
  <g fill="none" stroke-linecap="round" stroke-linejoin="round">
    <path d="%13" stroke="#ffffff" stroke-opacity="0.59" stroke-width="5"/>
    <path d="%13" stroke="#195feb" stroke-width="3"/>
    <path d="%13" stroke="#96c8ff" stroke-width="1"/>
  </g>
</svg>
)svg")
                      .arg(kScreen.top())
                      .arg(kScreen.bottom() + 1)
                      .arg(n(kCase.x()), n(kCase.y()), n(kCase.width()), n(kCase.height()), n(kCaseRadius))
                      .arg(n(kScreen.left() + 0.5))
                      .arg(kScreen.width() - 1)
                      .arg(kScreen.height() - 1)
                      .arg(grid, axis, wave)
                      .arg(n(kScreen.top() + 0.5));
    return svg.toUtf8();
}

} // namespace

int main(int argc, char *argv[])
{
    // Pictures need fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: make-pictures <resource folder> [<preview folder>]\n");
        return EXIT_FAILURE;
    }
    const QDir target(args[1]);
    const QString previews = args.size() > 2 ? args[2] : QString();

    for (const FormulaPicture &picture :
         {buildFormula(), formula(), exam(), stend3Part1(), stend3Part2(), stend3Exam1(), stend3Exam2(),
          // Stand 2
          stend2Formula(), stend2Signal(QStringLiteral("pictures/stend2_u1.jpg"), QStringLiteral("1"), 372, 40, 73, 222, 310),
          stend2Signal(QStringLiteral("pictures/stend2_u2.jpg"), QStringLiteral("2"), 370, 38, 77, 224, 312),
          stend2Exam()}) {
        writeJpeg(target.filePath(picture.path), picture.image);
        if (!previews.isEmpty())
            writePreviews(previews, picture);
    }

    const struct
    {
        const char *path;
        QImage image;
    } glyphs[] = {
        {"buttons/hand.png", handGlyph()},
        {"buttons/door.png", doorGlyph()},
        {"buttons/demo_chart.png", demoChartGlyph()},
        {"buttons/build_chart.png", buildChartGlyph()},
        {"buttons/emblem.png", emblemGlyph()},
        {"buttons/play.png", playGlyph()},
        {"buttons/pause.png", pauseGlyph()},
        {"buttons/stop.png", stopGlyph()},
        {"icons/app.png", appIcon()},
    };
    for (const auto &glyph : glyphs)
        writePng(target.filePath(QLatin1String(glyph.path)), glyph.image);

    const struct
    {
        const char *path;
        QImage image;
    } splash[] = {
        {"pictures/splash_header.jpg", splashHeader()},
        {"pictures/splash_slide1.jpg", splashSlide1()},
        {"pictures/splash_slide2.jpg", splashSlide2()},
        {"pictures/splash_slide3.jpg", splashSlide3()},
    };
    for (const auto &picture : splash)
        writeJpeg(target.filePath(QLatin1String(picture.path)), picture.image);
    // The desktop's icon theme sizes; the program itself uses icons/app.png.
    for (const int size : { 16, 32, 48, 64, 128, 256 })
        writePng(target.filePath(QStringLiteral("icons/hicolor/%1x%1.png").arg(size)), appIcon(size));
    writeBytes(target.filePath(QStringLiteral("icons/hicolor/scalable.svg")), appIconSvg());
    return EXIT_SUCCESS;
}

