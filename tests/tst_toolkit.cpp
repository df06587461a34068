// The toolkit around the stands: JPEG pictures, the handler boundary, the
// message boxes (scripted, and once the real ones) and the window timer.

#include "app/language.h"
#include "signal/fperror.h"
#include "signal/numbertext.h"
#include "tests/support/realbox.h"
#include "tests/support/scriptedboxes.h"
#include "toolkit/drawing/jpeg.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>

extern "C" {
#include <jpeglib.h>
}

using hstest::ScriptedBoxes;

namespace {

// Runs the toolkit's JPEG decoder, error-catching handlers, message boxes and timer against inputs
// with known results. The helpers build JPEG bytes in memory from a red and blue picture, or
// damage such bytes, so the decoder tests need no picture files. The box tests share one services
// object: scripted boxes record and answer in place of a user, while the real-box test presses a
// button of a live QMessageBox. Qt Test pairs a test with the slot of the same name ending in
// _data and runs it once per row. After a test the shared count of open boxes must be back at
// zero.
enum class JpegKind { Rgb, Grey, Progressive, Cmyk };

// Test input made here with libjpeg's own compressor.
QByteArray encodeJpeg(const QImage &source, JpegKind kind = JpegKind::Rgb)
{
    // RGB888 stores three bytes per pixel in the order red, green, blue, which the row loop relies
    // on when it reads rgb[3 * x] and the two bytes after it.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error manager has to be in place before jpeg_create_compress, which can already report
    // an error through it. The standard one ends the process on a fatal error, so no return codes
    // are checked below.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and replaces it as the data grows. The
    // pointer and size are final after jpeg_finish_compress, and the memory is then the caller's
    // to free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    switch (kind) {
    case JpegKind::Grey:
        cinfo.input_components = 1;
        cinfo.in_color_space = JCS_GRAYSCALE;
        break;
    case JpegKind::Cmyk:
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_CMYK;
        break;
    default:
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        break;
    }
    // The defaults depend on in_color_space, so this follows the switch. It also resets the other
    // parameters, so quality and progression have to be set after it.
    jpeg_set_defaults(&cinfo);
    // High quality keeps the decoded colours close enough to the source for near() to accept them.
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (kind == JpegKind::Progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // One row of samples, reused for all lines: a 40 pixel wide picture needs 120 bytes as RGB, 40
    // as grey and 160 as CMYK.
    QByteArray row(image.width() * cinfo.input_components, '\0');
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        const uchar *rgb = image.constScanLine(int(cinfo.next_scanline));
        auto *out = reinterpret_cast<uchar *>(row.data());
        for (int x = 0; x < image.width(); ++x) {
            const uchar r = rgb[3 * x], g = rgb[3 * x + 1], b = rgb[3 * x + 2];
            switch (kind) {
            case JpegKind::Grey:
                // The plain mean makes both halves of the test picture the same grey: (220 + 20 +
                // 20) / 3 = 86, the value decodeJpeg() expects.
                out[x] = uchar((r + g + b) / 3);
                break;
            case JpegKind::Cmyk:
                // Each ink is the complement of its colour and black stays 0, so red (220, 20, 20)
                // becomes 35, 235, 235, 0.
                out[4 * x] = uchar(255 - r);
                out[4 * x + 1] = uchar(255 - g);
                out[4 * x + 2] = uchar(255 - b);
                out[4 * x + 3] = 0;
                break;
            default:
                out[3 * x] = r;
                out[3 * x + 1] = g;
                out[3 * x + 2] = b;
                break;
            }
        }
        JSAMPROW rows[1] = { out };
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Writes out what is still buffered and the end marker; before this call buffer and size do
    // not describe the whole picture.
    jpeg_finish_compress(&cinfo);
    // This constructor makes a deep copy, so the result stays valid after the buffer is freed.
    const QByteArray result(reinterpret_cast<const char *>(buffer), qsizetype(size));
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not release the memory destination's buffer. It came from
    // malloc, hence free and not delete.
    std::free(buffer);
    return result;
}

// Left half red, right half blue.
QImage twoColourPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // With an odd width the integer division gives the extra column to blue: at 17 pixels,
        // columns 0 to 7 are red and 8 to 16 blue.
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? qRgb(220, 20, 20) : qRgb(20, 20, 220));
    }
    return image;
}

// Rewrites the size in the frame header, leaving the data as it was.
QByteArray withFrameSize(QByteArray jpeg, quint16 width, quint16 height)
{
    qsizetype i = 2; // after SOI
    // Walks from segment to segment. A segment starts with 0xff, a marker byte and a two-byte
    // length, so four bytes must be left to read its head.
    while (i + 4 <= jpeg.size() && uchar(jpeg[i]) == 0xff) {
        const uchar marker = uchar(jpeg[i + 1]);
        // Big-endian, and the length counts its own two bytes but not the marker's, which is why
        // the step to the next segment is 2 + length.
        const int length = (uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]);
        // 0xc0 to 0xc2 are the baseline, extended and progressive frame headers.
        if (marker >= 0xc0 && marker <= 0xc2) {
            // Byte i + 4 holds the sample precision; height comes next, then width, high byte
            // first. 60000 is 0xea60 and is stored as 0xea, 0x60.
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height & 0xff);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width & 0xff);
            return jpeg;
        }
        i += 2 + length;
    }
    // No frame header was found before the segments ended.
    return {};
}

// Compares channel by channel, limits included, to allow for JPEG loss. Red and blue of the test
// picture differ by 200 in two channels, so a tolerance of 40 cannot mistake one for the other.
bool near(QRgb actual, QRgb expected, int tolerance = 40)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance
        && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// A minimal window for the handler tests; it hands itself to the services on construction, so the
// services object has to exist first.
class Window : public QWidget {
public:
    explicit Window(tk::Services &services) { services.serve(this); }

    // Tells how far build() got: 0 not run, 1 stopped at the conversion, 2 finished.
    int state = 0;
    // Not a number on purpose, so build() fails until a test puts a number here.
    QString field = QStringLiteral("abc");

    // A handler as the stands write them: changes state, then meets an error.
    void build()
    {
        state = 1;
        // Throws when the field is not a number, which leaves state at 1.
        const double value = sig::TextToNumber(field);
        state = 2;
        (void)value;
    }
};

// What a real message box showed, copied while it is open so that the checks after the call need
// not touch the box. If found is still false, no box was seen and the other members are just
// defaults.
struct SeenBox {
    bool found = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QStringList buttonTexts;
};

} // namespace

class tst_Toolkit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after each test function and each data row, not once at the end.
    void cleanup();

    void decodeJpeg_data();
    void decodeJpeg();
    void decodeJpegRefuses_data();
    void decodeJpegRefuses();
    void loadPicture();

    void handlerShowsError_data();
    void handlerShowsError();
    void handlerOnConnection();
    void handlerSurvivesFailingBox();

    void boxKinds_data();
    void boxKinds();
    void openBoxCount();

    void realMessageBox_data();
    void realMessageBox();

    void timerKeepsRunning();

private:
    app::Translations m_translations { app::Language::Russian };
    // Shared by all tests, so a box count left wrong by one test would carry over into the next;
    // cleanup() catches that where it happens.
    tk::Services m_services;
};

void tst_Toolkit::initTestCase()
{
    // The standard button texts come from Qt's Russian translation.
    tk::setUpApplicationLook(*qApp);
    // realMessageBox() compares button texts with "Да" and "Нет", so the translation has to be
    // installed before any real box is made.
    m_translations.installQtTexts(*qApp);
}

void tst_Toolkit::cleanup()
{
    QCOMPARE(m_services.openBoxCount(), 0);
}

void tst_Toolkit::decodeJpeg_data()
{
    // The enum travels through the table as an int, which needs no metatype declaration, and is
    // cast back in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");

    QTest::newRow("rgb") << int(JpegKind::Rgb) << QSize(40, 30);
    // JPEG codes blocks of 8 by 8 samples; 17 by 9 leaves partly filled blocks at both the right
    // and the bottom edge.
    QTest::newRow("odd size") << int(JpegKind::Rgb) << QSize(17, 9);
    // Two lines are less than one block row, and column 33 starts a new block.
    QTest::newRow("partial block row") << int(JpegKind::Rgb) << QSize(33, 2);
    QTest::newRow("progressive") << int(JpegKind::Progressive) << QSize(64, 48);
    QTest::newRow("grey") << int(JpegKind::Grey) << QSize(24, 16);
}

void tst_Toolkit::decodeJpeg()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);

    const QImage source = twoColourPicture(size.width(), size.height());
    QString error;
    const QImage image = tk::decodeJpeg(encodeJpeg(source, JpegKind(kind)), &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB32);

    // The outermost pixels of the middle row lie farthest from the border between red and blue,
    // where compression blends the two colours.
    const int y = size.height() / 2;
    const QRgb left = image.pixel(0, y);
    const QRgb right = image.pixel(size.width() - 1, y);
    if (JpegKind(kind) == JpegKind::Grey) {
        // The mean that encodeJpeg() writes for red as well as for blue, so both sides must match
        // the same grey.
        const QRgb grey = qRgb(86, 86, 86);
        QVERIFY2(near(left, grey) && near(right, grey), qPrintable(QString::number(left, 16)));
    } else {
        QVERIFY2(near(left, qRgb(220, 20, 20)), qPrintable(QString::number(left, 16)));
        QVERIFY2(near(right, qRgb(20, 20, 220)), qPrintable(QString::number(right, 16)));
    }
    QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
}

void tst_Toolkit::decodeJpegRefuses_data()
{
    QTest::addColumn<QByteArray>("data");

    const QByteArray valid = encodeJpeg(twoColourPicture(64, 48));
    QByteArray garbage(4096, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 gen(3);
    for (char &c : garbage)
        c = char(gen() & 0xff);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("start marker only") << valid.left(2);
    // A start marker followed at once by an end marker: well-formed as far as it goes, but with no
    // frame in it.
    QTest::newRow("no image") << QByteArray("\xff\xd8\xff\xd9", 4);
    QTest::newRow("header only") << valid.left(valid.size() / 4);
    QTest::newRow("cut in half") << valid.left(valid.size() / 2);
    // The loss includes the end marker. A picture that is almost complete must still be refused,
    // not returned with a damaged tail.
    QTest::newRow("last bytes missing") << valid.left(valid.size() - 8);
    QTest::newRow("garbage") << garbage;
    QTest::newRow("garbage after start marker") << valid.left(2) + garbage;
    // The length is given because the literal contains zero bytes, at which a conversion from a
    // plain C string would stop.
    QTest::newRow("png signature") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // At four bytes a pixel this size would take 14.4 billion bytes, while the data behind it is
    // still that of a 64 by 48 picture.
    QTest::newRow("60000x60000") << withFrameSize(valid, 60000, 60000);
    // 65535 fits the header's 16 bits but is above libjpeg's own limit of 65500.
    QTest::newRow("too wide") << withFrameSize(valid, 65535, 1);
    QTest::newRow("zero width") << withFrameSize(valid, 0, 48);
    // The one row here whose data is a complete, undamaged JPEG: it must be refused for its colour
    // space.
    QTest::newRow("cmyk") << encodeJpeg(twoColourPicture(16, 16), JpegKind::Cmyk);
}

void tst_Toolkit::decodeJpegRefuses()
{
    QFETCH(QByteArray, data);
    QString error;
    const QImage image = tk::decodeJpeg(data, &error);
    QVERIFY(image.isNull());
    QVERIFY(!error.isEmpty());
    // The error text is optional for callers.
    QVERIFY(tk::decodeJpeg(data).isNull());
}

void tst_Toolkit::loadPicture()
{
    const QSize fallback(30, 20);
    // Masks off the alpha byte and compares colour alone. An image without pixels would pass too,
    // so the size is compared before each use.
    auto allWhite = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xffffff) != 0xffffff)
                    return false;
            }
        }
        return true;
    };

    // A missing picture is no reason to write anything to the terminal.
    static QStringList messages;
    messages.clear();
    // Qt takes a plain function pointer here, so the lambda cannot capture anything; that is why
    // the list it fills is static.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); });
    const QImage missing = tk::loadPicture(QStringLiteral(":/no/such/picture.jpg"), fallback);
    // Put back before the checks, so that later messages go to the usual handler and not into the
    // list.
    qInstallMessageHandler(previous);
    QCOMPARE(messages, QStringList());
    QCOMPARE(missing.size(), fallback);
    QVERIFY(allWhite(missing));

    QTemporaryFile broken;
    QVERIFY(broken.open());
    // A colour JPEG's two quantisation tables alone hold 128 values, so 100 bytes end before any
    // image data.
    broken.write(encodeJpeg(twoColourPicture(40, 30)).left(100));
    // Closing writes the data out for loadPicture(), which opens the file by name. The file itself
    // stays until the QTemporaryFile is destroyed.
    broken.close();
    const QImage undecodable = tk::loadPicture(broken.fileName(), fallback);
    QCOMPARE(undecodable.size(), fallback);
    QVERIFY(allWhite(undecodable));

    QTemporaryFile good;
    QVERIFY(good.open());
    good.write(encodeJpeg(twoColourPicture(40, 30)));
    good.close();
    const QImage picture = tk::loadPicture(good.fileName(), fallback);
    // The picture's own size, not the fallback's: the fallback does not scale or crop a picture
    // that loads.
    QCOMPARE(picture.size(), QSize(40, 30));
    QVERIFY(near(picture.pixel(2, 15), qRgb(220, 20, 20)));
}

void tst_Toolkit::handlerShowsError_data()
{
    // Selects the case in the test's switch; 4 falls to the default, which throws an int.
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text"); // empty: any text

    QTest::newRow("conversion") << 0 << "'abc' is not a valid floating point value.";
    QTest::newRow("division by zero") << 1 << "Floating point division by zero.";
    // The exception says "something failed"; the box is expected to show it with a full stop
    // added.
    QTest::newRow("std::exception") << 2 << "something failed.";
    // The text of std::bad_alloc differs between standard libraries, so the test checks just for
    // the closing full stop.
    QTest::newRow("out of memory") << 3 << QString();
    QTest::newRow("anything else") << 4 << QString();
}

void tst_Toolkit::handlerShowsError()
{
    QFETCH(int, error);
    QFETCH(QString, text);

    ScriptedBoxes boxes(m_services);
    Window window(m_services);
    bool reachedEnd = false;
    // An exception that got past runHandler would leave the test function, so reaching the checks
    // below is part of the test.
    tk::runHandler(&window, [&] {
        window.state = 1;
        switch (error) {
        case 0:
            sig::TextToNumber(QStringLiteral("abc"));
            break;
        case 1:
            sig::CheckedDivide(1, 0);
            break;
        case 2:
            throw std::runtime_error("something failed");
        case 3:
            throw std::bad_alloc();
        default:
            throw 42;
        }
        reachedEnd = true;
    });

    QCOMPARE(window.state, 1); // what the handler did before the error stays
    QVERIFY(!reachedEnd);
    // Also guards the calls to first() below, which need a list that is not empty.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.shown().first().kind, tk::BoxKind::Error);
    if (!text.isEmpty())
        QCOMPARE(boxes.shown().first().text, text);
    else
        QVERIFY(boxes.shown().first().text.endsWith(u'.'));
}

void tst_Toolkit::handlerOnConnection()
{
    ScriptedBoxes boxes(m_services);
    Window window(m_services);
    // Declared after its parent, so it is destroyed first and takes itself off the window's child
    // list. In the other order the window would try to delete an object on the stack.
    QPushButton button(&window);
    QObject::connect(&button, &QPushButton::clicked, &window, tk::handler(&window, &Window::build));
    window.show();

    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(window.state, 1);
    QCOMPARE(boxes.texts(), QStringList { QStringLiteral("'abc' is not a valid floating point value.") });

    // The same handler runs to its end once the field holds a number.
    window.field = QStringLiteral("1,5");
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(window.state, 2);
    // Still the one box from the first click: the successful run added none.
    QCOMPARE(boxes.count(), 1);
}

void tst_Toolkit::handlerSurvivesFailingBox()
{
    // Even an error while showing the error box stays inside the boundary.
    ScriptedBoxes boxes(m_services);
    // Runs while the error box is showing, so this exception starts inside the handling of the
    // first one.
    boxes.setWhileOpen([](const hstest::ShownBox &) { throw sig::Error(QStringLiteral("box failed")); });
    Window window(m_services);
    tk::runHandler(&window, [&] { window.build(); });
    QCOMPARE(window.state, 1);
    // The failure of the box must not lead to a second box reporting it.
    QCOMPARE(boxes.count(), 1);
    // The count has to go down even when a box is left by an exception.
    QCOMPARE(m_services.openBoxCount(), 0);
}

void tst_Toolkit::boxKinds_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shownText");
    // Only askYesNo gives an answer back; for the other calls the test's variable keeps its
    // initial false.
    QTest::addColumn<bool>("result");

    QTest::newRow("warning") << 0 << int(tk::Answer::Yes) << int(tk::BoxKind::Warning) << "text" << false;
    QTest::newRow("information") << 1 << int(tk::Answer::Ok) << int(tk::BoxKind::Information) << "text" << false;
    QTest::newRow("question, yes") << 2 << int(tk::Answer::Yes) << int(tk::BoxKind::Question) << "text" << true;
    QTest::newRow("question, no") << 2 << int(tk::Answer::No) << int(tk::BoxKind::Question) << "text" << false;
    // Closing the box without choosing counts as no.
    QTest::newRow("question, closed") << 2 << int(tk::Answer::Closed) << int(tk::BoxKind::Question) << "text" << false;
    // errorBox completes the sentence: "text" goes in and "text." is shown. The other kinds show
    // their text unchanged.
    QTest::newRow("error") << 3 << int(tk::Answer::Ok) << int(tk::BoxKind::Error) << "text." << false;
}

void tst_Toolkit::boxKinds()
{
    QFETCH(int, call);
    QFETCH(int, answer);
    QFETCH(int, kind);
    QFETCH(QString, shownText);
    QFETCH(bool, result);

    ScriptedBoxes boxes(m_services);
    // Queued before the call, because the box has been answered by the time the call returns.
    boxes.queue(tk::Answer(answer));
    const QString text = QStringLiteral("text");
    bool yes = false;
    switch (call) {
    case 0:
        m_services.warningYes(nullptr, text);
        break;
    case 1:
        m_services.informationOk(nullptr, text);
        break;
    case 2:
        yes = m_services.askYesNo(nullptr, text);
        break;
    default:
        m_services.errorBox(nullptr, text);
        break;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(int(boxes.shown().first().kind), kind);
    QCOMPARE(boxes.shown().first().text, shownText);
    QCOMPARE(yes, result);
}

void tst_Toolkit::openBoxCount()
{
    ScriptedBoxes boxes(m_services);
    QList<int> counts;
    // Called for the inner box as well; its text is not "outer", so the nesting stops at two.
    boxes.setWhileOpen([&](const hstest::ShownBox &box) {
        counts.append(m_services.openBoxCount());
        // A timer tick while a box is open may open another one.
        if (box.text == QLatin1String("outer"))
            m_services.informationOk(nullptr, QStringLiteral("inner"));
    });

    QCOMPARE(m_services.openBoxCount(), 0);
    m_services.warningYes(nullptr, QStringLiteral("single"));
    QCOMPARE(m_services.openBoxCount(), 0);
    m_services.warningYes(nullptr, QStringLiteral("outer"));
    QCOMPARE(m_services.openBoxCount(), 0);
    // In order: "single" sees 1, "outer" sees 1, and "inner", opened while "outer" is still
    // showing, sees 2.
    QCOMPARE(counts, (QList<int> { 1, 1, 2 }));
}

void tst_Toolkit::realMessageBox_data()
{
    QTest::addColumn<int>("call");
    // The button to press; NoButton is the row where the question is left with Escape.
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("buttonTexts");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");

    const QStringList yes { QStringLiteral("Да") };
    const QStringList yesNo { QStringLiteral("Да"), QStringLiteral("Нет") };
    QTest::newRow("warning") << 0 << int(QMessageBox::Yes) << int(QMessageBox::Yes) << yes << int(QMessageBox::Warning)
                             << "Амплитуда от 0,001 до 10000" << false;
    // A question carries the information icon in the real box, although its BoxKind is Question.
    QTest::newRow("question, yes") << 1 << int(QMessageBox::Yes) << int(QMessageBox::Yes | QMessageBox::No) << yesNo
                                   << int(QMessageBox::Information) << "Вы довольны результатом?" << true;
    QTest::newRow("question, no") << 1 << int(QMessageBox::No) << int(QMessageBox::Yes | QMessageBox::No) << yesNo
                                  << int(QMessageBox::Information) << "Вы довольны результатом?" << false;
    QTest::newRow("question, escape") << 1 << int(QMessageBox::NoButton) << int(QMessageBox::Yes | QMessageBox::No)
                                      << yesNo << int(QMessageBox::Information) << "Вы довольны результатом?" << false;
    QTest::newRow("error") << 2 << int(QMessageBox::Ok) << int(QMessageBox::Ok) << QStringList { QStringLiteral("OK") }
                           << int(QMessageBox::Critical) << "Floating point overflow" << false;
}

void tst_Toolkit::realMessageBox()
{
    // Qt's offscreen plugin warns about size hints for every real message
    // box; where warnings are fatal this case runs on the X server instead.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS"))
        QSKIP("real message boxes run on X where warnings are fatal");
    QFETCH(int, call);
    QFETCH(int, press);
    QFETCH(int, buttons);
    QFETCH(QStringList, buttonTexts);
    QFETCH(int, icon);
    QFETCH(QString, text);
    QFETCH(bool, result);

    SeenBox seen;
    // Must exist before the box is opened, since the calls below do not return until the box has
    // been answered.
    const hstest::RealBoxAnswer answering(QMessageBox::StandardButton(press), [&seen](QMessageBox *box) {
        seen.found = true;
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        const QList<QAbstractButton *> buttons = box->buttons();
        // Button texts may contain '&' to mark a shortcut key; it is removed so that the plain
        // words can be compared.
        for (QAbstractButton *b : buttons)
            seen.buttonTexts.append(b->text().remove(u'&'));
        // The order of the buttons depends on the platform's style, so both lists are sorted
        // before they are compared.
        seen.buttonTexts.sort();
    });
    bool answer = false;
    switch (call) {
    case 0:
        m_services.warningYes(nullptr, text);
        break;
    case 1:
        answer = m_services.askYesNo(nullptr, text);
        break;
    default:
        m_services.errorBox(nullptr, text);
        break;
    }

    // Checked first, as the members of seen mean nothing if no box appeared.
    QVERIFY(seen.found);
    QCOMPARE(answer, result);
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(int(seen.buttons), buttons);
    buttonTexts.sort();
    QCOMPARE(seen.buttonTexts, buttonTexts);
    // The error box differs from the others in its added full stop, and its title is checked
    // against the application's.
    if (call == 2) {
        QCOMPARE(seen.text, text + u'.');
        QCOMPARE(seen.title, tk::applicationTitle());
    } else {
        QCOMPARE(seen.text, text);
    }
    QCOMPARE(m_services.openBoxCount(), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_Toolkit::timerKeepsRunning()
{
    QObject owner;
    // Declared after its owner, so the timer is gone before the owner would delete its children.
    // At ten seconds, no tick is due during the test.
    tk::Timer timer(10000, &owner);
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    QCOMPARE(timer.interval(), 10000);
    QVERIFY(!timer.isSingleShot());
    QVERIFY(!timer.enabled());

    timer.setEnabled(true);
    QVERIFY(timer.enabled());
    // Let time pass without ticks; the remaining time is read from the clock.
    QThread::msleep(150);
    const int before = timer.remainingTime();
    // After a sleep of 150 ms about 9850 are left; the limit of 9900 leaves 50 ms for clock
    // differences.
    QVERIFY2(before <= 10000 - 100, qPrintable(QString::number(before)));

    // Switching on again must not start the interval over.
    timer.setEnabled(true);
    QVERIFY(timer.enabled());
    const int after = timer.remainingTime();
    // A restart would bring the value back to about 10000, well above before.
    QVERIFY2(after <= before, qPrintable(QStringLiteral("%1 > %2").arg(after).arg(before)));

    timer.setEnabled(false);
    QVERIFY(!timer.enabled());
    QVERIFY(!timer.isActive());
    // QTimer reports -1 for a timer that is not running.
    QCOMPARE(timer.remainingTime(), -1);
    timer.setEnabled(false);
    QVERIFY(!timer.enabled());

    // Switched on after a stop, the interval starts afresh.
    timer.setEnabled(true);
    // Above 9900, which the earlier reading was not: the time used up before the stop is not
    // carried over.
    QVERIFY(timer.remainingTime() > 10000 - 100);
}

QTEST_MAIN(tst_Toolkit)

#include "tst_toolkit.moc"
