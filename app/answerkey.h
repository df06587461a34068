#pragma once

// The teacher's answer key: for each variant of a range, the first exercises
// of every knowledge check of the table (stands/checks.h), drawn exactly as
// the stands draw them under that variant (the exercises' generator and each
// row's draw), with the texts the student sees. Written as CSV or as a PDF
// table; made from the command line only, without a window:
//
//   harmonic-stands --answer-key 1-30 [--exercises 3] --output key.pdf [--force] [--lang en]

#include "stands/checks.h"
#include "toolkit/teaching/checks.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace app {

struct KeyExercise {
    int variant = 0;
    tk::Check check {};
    // The check's name in the program's language.
    QString checkName;
    int number = 0;
    // What the exercise sets, as the check uses it: stand 3 part two shows
    // no T and ΔT and asks for Uma and Ump, the other checks the other way
    // round.
    tk::CheckValues values;
};

inline constexpr int kDefaultKeyExercises = 3;
inline constexpr int kMostKeyExercises = 100;

// The first `exercises` exercises of every check of table for each variant
// from first to last, in the order variant, check (as the table lists them),
// exercise.
std::vector<KeyExercise> AnswerKey(int first, int last, int exercises, const tk::CheckTable &table = checks::table());
// The key's columns, and one exercise's texts under them (numbers as the
// program writes them, with the language's decimal separator).
QStringList KeyHeader();
QStringList KeyRow(const KeyExercise &exercise);

// The CSV file: byte-order mark, the header row, one row per exercise,
// fields as the plot export writes them (toolkit/features/export.h).
QByteArray AnswerKeyCsv(const std::vector<KeyExercise> &key);
// The PDF file: landscape A4 pages with the title and the table. Needs a
// QGuiApplication (the fonts).
QByteArray AnswerKeyPdf(const std::vector<KeyExercise> &key, int first, int last);

// What the command line asks of the key (app/commandline.h reads it).
struct KeyRequest {
    int first = 0;
    int last = 0;
    int exercises = kDefaultKeyExercises;
    QString output; // ending in .pdf or .csv
    bool force = false;
};

// The --answer-key run, in a QGuiApplication (main() makes a headless one):
// 0 when the file was written, 1 when it could not be (exists without
// --force, folder not writable), with the reason on the error output.
int RunAnswerKey(const KeyRequest &request);

} // namespace app
