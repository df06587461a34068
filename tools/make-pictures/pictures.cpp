// The formula pictures of the stands. They are laid out around the places
// where the stands put their edit fields; the generator refuses to write a
// picture whose text runs into such a place.

#include "pictures.h"

#include <cmath>

namespace mp {

namespace {

const QString kU = QStringLiteral("U");
const QString kT = QStringLiteral("t");

// ---------------------------------------------------------------------------
// The signal with three blanks

// How "U(t) = [Um] · Sin(2 · π · [F] · t + [φ])" is set around the
// amplitude, frequency and phase fields: the sine hugs the frequency field,
// the multiplication dot before it stays halfway between the sine and the
// amplitude field.
struct SignalLine {
    QString index; // of U; none for a stand with one signal
    int size;
    qreal left; // where the name may start
    int nameGap; // from the name to the amplitude field
    int sineGap; // from the sine to the frequency field
    QString beforeTime; // the operators around t, between the frequency and the phase field
    QString afterTime;
    int closeGap; // from the phase field to the closing bracket
};

void drawSignalLine(QPainter &p, const SignalLine &line, const QList<QRect> &blanks, int width)
{
    const QRect &amplitude = blanks[0];
    const QRect &frequency = blanks[1];
    const QRect &phase = blanks[2];
    const qreal middle = middleOf(amplitude);

    Formula name(line.size);
    name.it(kU);
    if (!line.index.isEmpty())
        name.sub(line.index);
    name.up(QStringLiteral("(")).it(kT).up(QStringLiteral(") ="));
    name.drawIn(p, line.left, amplitude.left() - line.nameGap, Qt::AlignRight, middle);

    const QString spacedDot = QStringLiteral(" ") + kDot + QStringLiteral(" ");
    const Formula sine = Formula(line.size).up(QStringLiteral("Sin(2") + spacedDot + kPiLetter + spacedDot);
    const qreal sineLeft = std::round(frequency.left() - line.sineGap - sine.width());
    sine.drawIn(p, sineLeft, frequency.left(), Qt::AlignLeft, middle);
    Formula(line.size).up(kDot).drawIn(p, amplitude.right() + 1, sineLeft, Qt::AlignHCenter, middle);
    Formula(line.size)
        .up(line.beforeTime)
        .it(kT)
        .up(line.afterTime)
        .drawIn(p, frequency.right() + 1, phase.left(), Qt::AlignHCenter, middle);
    Formula(line.size)
        .up(QStringLiteral(")"))
        .drawIn(p, phase.right() + 1 + line.closeGap, width, Qt::AlignLeft, middle);
}

// Stand 1's build frame: U(t) = [Um] · Sin(2·π·[F]·t + [φ]) with the three
// factors left to the student; the band under the fields carries the stand's
// own labels. The operators are spaced out a little so the text fills the
// gaps between the fields.
FormulaPicture stend1Build()
{
    FormulaPicture picture { QStringLiteral("pictures/stend1_build_formula.jpg"), whitePicture(424, 53),
        { QRect(95, 15, 47, 21), QRect(254, 15, 47, 21), QRect(346, 15, 47, 21) } };
    const int width = picture.image.width();
    QPainter p(&picture.image);
    setupFormulaPainter(p);
    const QString spacedDot = QStringLiteral(" ") + kDot + QStringLiteral(" ");
    drawSignalLine(p,
        { .index = QString(),
            .size = 16,
            .left = 5,
            .nameGap = 5,
            .sineGap = 0,
            .beforeTime = spacedDot,
            .afterTime = QStringLiteral(" + "),
            .closeGap = 5 },
        picture.blanks, width);
    p.end();

    requireWhite(picture.image, QRect(0, 37, width, 16), QStringLiteral("lower band of ") + picture.path);
    markBlanks(picture);
    return picture;
}

// The signal formulas of stand 2 serve two frames: the build fields and the
// demonstration's step lists lie on the same blanks, so each blank is the
// union of a field's place and a list's place, and stays unmarked (a mark
// would show beside the narrower of the two).
FormulaPicture stend2Signal(
    const QString &path, const QString &index, int width, int height, int amplitudeX, int frequencyX, int phaseX)
{
    FormulaPicture picture { path, whitePicture(width, height),
        { QRect(amplitudeX, 7, 50, 21), QRect(frequencyX, 7, 50, 21), QRect(phaseX, 7, 50, 21) } };
    QPainter p(&picture.image);
    setupFormulaPainter(p);
    drawSignalLine(p,
        { .index = index,
            .size = 15,
            .left = 2,
            .nameGap = 3,
            .sineGap = 3,
            .beforeTime = kDot + QStringLiteral(" "),
            .afterTime = QStringLiteral(" +"),
            .closeGap = 1 },
        picture.blanks, width);
    p.end();

    // The unit labels of the stand lie under the blanks.
    requireWhite(picture.image, QRect(0, 29, width, height - 29), QStringLiteral("lower band of ") + picture.path);
    requireBlanksClear(picture);
    return picture;
}

// ---------------------------------------------------------------------------
// Whole formulas

// U(t) = Um · Sin(2·π·F·t + φ), shown by stand 1 and, for both its signals,
// by stand 2.
FormulaPicture signalFormula()
{
    FormulaPicture picture { QStringLiteral("pictures/stend1_formula.jpg"), whitePicture(317, 43), {} };
    QPainter p(&picture.image);
    setupFormulaPainter(p);
    Formula(18)
        .it(kU)
        .up(QStringLiteral("("))
        .it(kT)
        .up(QStringLiteral(") = "))
        .it(kU)
        .sub(QStringLiteral("m"))
        .up(QStringLiteral(" ") + kDot + QStringLiteral(" Sin(2") + kDot + kPiLetter + kDot)
        .it(QStringLiteral("F"))
        .up(kDot)
        .it(kT)
        .up(QStringLiteral(" + "))
        .it(kPhi)
        .up(QStringLiteral(")"))
        .drawIn(p, 0, 317, Qt::AlignHCenter, 43 / 2.0);
    return picture;
}

// The same picture under the name another stand loads it by.
FormulaPicture renamed(FormulaPicture picture, const QString &path)
{
    picture.path = path;
    return picture;
}

// ---------------------------------------------------------------------------
// Knowledge checks

// The one word of the formula pictures, in the language of the picture.
QString periodWord(bool english)
{
    return english ? QStringLiteral("period, ") : QStringLiteral("период, ");
}

// The English picture of a name: the same name under pictures/en/.
QString englishPath(const QString &path)
{
    return QStringLiteral("pictures/en/") + path.section(u'/', -1);
}

Formula periodLabel(int size, bool english)
{
    return Formula(size).up(periodWord(english)).it(QStringLiteral("T")).up(QStringLiteral(" ="));
}

Formula shiftLabel(int size)
{
    return Formula(size).up(kDelta).it(QStringLiteral("T")).up(QStringLiteral(" ="));
}

// The measuring task of stand 1 and of stand 3's part one: the period and the
// shift are shown in (or read off the chart into) the two fields; the rules
// for the frequency and the phase follow as fractions, their equals signs
// lined up, the wider one centred between rulesLeft and the right edge.
FormulaPicture periodExam(
    const QString &path, const QList<QRect> &blanks, qreal rulesLeft, int frequencyBarY, int phaseBarY, bool english)
{
    FormulaPicture picture { path, whitePicture(262, 103), blanks };
    const QRect &period = picture.blanks[0];
    const QRect &shift = picture.blanks[1];
    constexpr int kSize = 13;
    constexpr int kGap = 4;
    constexpr qreal kRulesRight = 258;
    constexpr int kAfterEquals = 5;

    QPainter p(&picture.image);
    setupFormulaPainter(p);
    periodLabel(kSize, english).drawIn(p, 4, period.left() - kGap, Qt::AlignRight, middleOf(period));
    shiftLabel(kSize).drawIn(p, 4, shift.left() - kGap, Qt::AlignRight, middleOf(shift));

    const Formula frequency = Formula(kSize).it(QStringLiteral("F")).up(QStringLiteral(" ="));
    const Formula phase = Formula(kSize).it(kPhi).up(QStringLiteral(" ="));
    const Formula one = Formula(kSize).up(QStringLiteral("1"));
    const Formula shiftPart = Formula(kSize).up(QStringLiteral("360") + kDot + kDelta).it(QStringLiteral("T"));
    const Formula periodPart = Formula(kSize).it(QStringLiteral("T"));
    const qreal widest = phase.width() + kAfterEquals + shiftPart.width() + 4;
    const qreal equalsRight = std::round((rulesLeft + kRulesRight - widest) / 2 + phase.width());
    const struct {
        const Formula &name;
        const Formula &top;
        int barY;
    } rules[] = { { frequency, one, frequencyBarY }, { phase, shiftPart, phaseBarY } };
    for (const auto &rule : rules) {
        rule.name.draw(p, equalsRight - rule.name.width(), std::round(rule.barY + 0.5 + rule.name.axis()));
        drawFraction(p, rule.top, periodPart, equalsRight + kAfterEquals, rule.barY, 3);
    }
    p.end();
    return picture;
}

FormulaPicture stend1Exam(bool english)
{
    const QString path = QStringLiteral("pictures/stend1_exam.jpg");
    FormulaPicture picture = periodExam(
        english ? englishPath(path) : path, { QRect(106, 23, 47, 21), QRect(58, 51, 47, 21) }, 160, 33, 70, english);
    // The stand's task text runs over the bottom rows of the picture.
    requireWhite(picture.image, QRect(0, 93, picture.image.width(), 10), QStringLiteral("bottom of ") + picture.path);
    markBlanks(picture);
    return picture;
}

FormulaPicture stend3Exam1(bool english)
{
    const QString path = QStringLiteral("pictures/stend3_exam1.jpg");
    FormulaPicture picture = periodExam(
        english ? englishPath(path) : path, { QRect(104, 24, 47, 21), QRect(56, 51, 47, 21) }, 158, 34, 72, english);
    markBlanks(picture);
    return picture;
}

// Stand 2's check on one line: период, T = [__];  ΔT = [__];  F = 1/T;
// φ = 360 · ΔT / T.
FormulaPicture stend2Exam(bool english)
{
    const QString path = QStringLiteral("pictures/stend2_exam.jpg");
    FormulaPicture picture { english ? englishPath(path) : path, whitePicture(455, 50),
        { QRect(92, 13, 47, 21), QRect(205, 13, 47, 21) } };
    const QRect &period = picture.blanks[0];
    const QRect &shift = picture.blanks[1];
    const qreal middle = middleOf(period);
    constexpr int kSize = 14;
    constexpr int kGap = 4;

    QPainter p(&picture.image);
    setupFormulaPainter(p);
    periodLabel(kSize, english).drawIn(p, 2, period.left() - kGap, Qt::AlignRight, middle);
    Formula(kSize).up(QStringLiteral(";")).drawIn(p, period.right() + 3, shift.left(), Qt::AlignLeft, middle);
    shiftLabel(kSize).drawIn(p, period.right() + 1 + kGap, shift.left() - kGap, Qt::AlignRight, middle);
    Formula(kSize)
        .up(QStringLiteral(";    "))
        .it(QStringLiteral("F"))
        .up(QStringLiteral(" = 1/"))
        .it(QStringLiteral("T"))
        .up(QStringLiteral(";   "))
        .it(kPhi)
        .up(QStringLiteral(" = 360 ") + kDot + QStringLiteral(" ") + kDelta)
        .it(QStringLiteral("T"))
        .up(QStringLiteral(" / "))
        .it(QStringLiteral("T"))
        .drawIn(p, shift.right() + 3, 453, Qt::AlignLeft, middle);
    p.end();
    markBlanks(picture);
    return picture;
}

// ---------------------------------------------------------------------------
// Stand 3
//
// The formula pictures of stand 3 are rows of short formulas in the gaps
// between the edit fields. Every gap has its own bounds; one font size for a
// whole picture, the largest at which every formula fits its gap.

constexpr int kGap3 = 3;

// Checks that the places of the other controls that lie on the picture stay
// white, then marks the blanks.
void markBlanksBeside(FormulaPicture &picture, const QList<QRect> &controls, const QString &what)
{
    for (const QRect &r : controls)
        requireWhite(picture.image, r, what + QStringLiteral(" on ") + picture.path);
    markBlanks(picture);
}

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
    setPieces(picture, pieces, 16, 11);
    markBlanksBeside(picture, clear, QStringLiteral("step lists"));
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
    };
    // Uma = Um·cos(φ) = [ ]·cos([ ]) = [ ] and Ump = Um·sin(φ) = [ ]·sin([ ]) = [ ]
    const auto component = [=](const QString &index, const QString &function, int first) -> QList<Piece> {
        const QString call = dot + function + QStringLiteral("(");
        const qreal middle = middleOf(b[first]);
        return {
            { [=](int s) {
                 Formula f(s);
                 quantity(f, index).up(QStringLiteral(" = "));
                 quantity(f, QStringLiteral("m")).up(call).it(kPhi).up(QStringLiteral(") ="));
                 return f;
             },
                kRightColumn, before(b[first]), Qt::AlignRight, middle },
            { [=](int s) { return Formula(s).up(call); }, after(b[first]), before(b[first + 1]), Qt::AlignHCenter,
                middle },
            { [=](int s) { return Formula(s).up(QStringLiteral(")=")); }, after(b[first + 1]), before(b[first + 2]),
                Qt::AlignHCenter, middle },
        };
    };
    pieces += component(QStringLiteral("ma"), QStringLiteral("cos"), 10);
    pieces += component(QStringLiteral("mp"), QStringLiteral("sin"), 13);
    setPieces(picture, pieces, 15, 10);
    // The fraction bar between numerator and denominator of the arctangent.
    QPainter p(&picture.image);
    p.fillRect(QRect(b[5].left(), (b[5].bottom() + b[6].top()) / 2 + 1, b[5].width(), 1), Qt::black);
    p.end();
    markBlanksBeside(picture, clear, QStringLiteral("buttons"));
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
    setPieces(picture, pieces, 14, 10);
    markBlanks(picture);
    return picture;
}

} // namespace

QList<FormulaPicture> formulaPictures()
{
    const FormulaPicture signal = signalFormula();
    return { stend1Build(), signal, stend1Exam(false), stend3Part1(), stend3Part2(), stend3Exam1(false), stend3Exam2(),
        renamed(signal, QStringLiteral("pictures/stend2_formula.jpg")),
        stend2Signal(QStringLiteral("pictures/stend2_u1.jpg"), QStringLiteral("1"), 372, 40, 73, 222, 310),
        stend2Signal(QStringLiteral("pictures/stend2_u2.jpg"), QStringLiteral("2"), 370, 38, 77, 224, 312),
        stend2Exam(false),
        // The pictures with a word in them once more, in English, under
        // pictures/en/; the others are the same in both languages.
        stend1Exam(true), stend3Exam1(true), stend2Exam(true) };
}

} // namespace mp
