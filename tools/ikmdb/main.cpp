// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// ikmdb: the question database compiler of the ИКМ-30 coder lab.
//
//   ikmdb build SOURCE DIR   compile a question source into the database in DIR
//   ikmdb dump DIR [SOURCE]  write the database in DIR back as a source
//   ikmdb check DIR          check a database against everything the test needs
//   ikmdb report [--csv] [--archive] [PATH...]  one row per test attempt of test reports
//   ikmdb key [--iterations N]       the teacher's key for ikm30.ini, from the password
//
// It speaks Russian on a Russian system and English elsewhere: the English texts are the
// source, translations/ikmdb_ru.ts holds the Russian ones.

#include "base/datalocations.h"
#include "base/ioerror.h"
#include "base/ioreasons.h"
#include "base/safefile.h"
#include "base/teacherkey.h"
#include "base/teacherpassword.h"
#include "common/alignedtable.h"
#include "common/commandline.h"
#include "common/console.h"
#include "common/hiddeninput.h"
#include "quiz/engine/questionbank.h"
#include "quiz/engine/questiondbcheck.h"
#include "quiz/engine/questiondbwriter.h"
#include "quiz/engine/report.h"
#include "quiz/engine/reportsummary.h"
#include "quiz/engine/summarytable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace
{

// Each command function returns one of these and main hands it on as the exit status. Usage is
// kept for a wrong command line, Failed for a command that was understood but could not do its
// work or found errors. The help texts promise these numbers, so value and text must change
// together.
enum ExitCode { Ok = 0, Failed = 1, Usage = 2 };

// The context of every text the tool shows.
class Ikmdb
{
    // Gives the class a static tr() with the context "Ikmdb", which the free functions below call
    // as Ikmdb::tr. The same string stands in every QT_TRANSLATE_NOOP and in help(); if one of
    // them differed, its texts would not be found in the translation and would stay English.
    Q_DECLARE_TR_FUNCTIONS(Ikmdb)
};

// Set when the texts are Russian: a file's failure is then told in the program's Russian words for
// it, not in the system's, which are English for the commonest reasons whatever the locale.
bool russianTexts = false;

// Why a file could not be read or written, in the language of the tool's texts.
QString reasonText(QFileDevice::FileError error, const QString &systemText, int errnoValue = 0)
{
    // The error code and errnoValue matter only for Russian texts; in English the system's own
    // text goes through unchanged.
    return russianTexts ? ioerror::reason(error, systemText, errnoValue) : systemText;
}

// A reason the files opened without following links give in the program's Russian words, in the
// tool's English when its texts are English.
QString safeReasonText(const QString &reason)
{
    if (russianTexts)
        return reason;
    using ioerror::Reason;
    // The match is on the whole text: each listed reason is turned into the program's words by
    // ioerror::text and compared with what came in. A change in how a reason is worded must
    // therefore be made in ioerror::text, or the comparison stops matching.
    for (const auto &[r, english] : {std::pair{Reason::NotFound, "No such file or directory"},
                                     std::pair{Reason::AccessDenied, "Permission denied"},
                                     std::pair{Reason::IsDirectory, "it is a directory"},
                                     std::pair{Reason::NotRegular, "not a regular file"}})
        if (reason == ioerror::text(r))
            return QString::fromLatin1(english);
    // A reason outside the four is handed back as it came, so nothing is lost, though it may not
    // be in the tool's language.
    return reason;
}

// The database's reading and writing name a failed file as "PATH: REASON", the reason in the
// system's words; a reason the program names is told in its words like the others.
QString failureText(const QString &failure)
{
    // The last ": " is taken because a path may hold one itself: "/a: b/VT1.IKM: Permission
    // denied" is split just before "Permission denied". The +2 below steps over the colon and the
    // blank, so the left part keeps them and the right part is the bare reason.
    const qsizetype colon = failure.lastIndexOf(QLatin1String(": "));
    if (colon < 0)
        return failure;
    // In English only the reason is looked up, and safeReasonText leaves it alone unless it is one
    // of the Russian phrases it knows.
    if (!russianTexts)
        return failure.left(colon + 2) + safeReasonText(failure.mid(colon + 2));
    const QString said = failure.mid(colon + 2);
    // UnspecifiedError tells nothing, so the text is all there is to classify by. When it fits no
    // known reason the failure is shown as it came, and the system's more exact words are kept.
    if (ioerror::classify(QFileDevice::UnspecifiedError, said) == ioerror::Reason::Other)
        return failure;
    return failure.left(colon + 2) + ioerror::reason(QFileDevice::UnspecifiedError, said);
}

using console::err;
using console::out;
using console::print;

// QT_TRANSLATE_NOOP only marks the literal for the translation tools; the pointer still leads to
// the English text, and help() looks up the translation when it is shown, after main has installed
// the translators. The whole text is the lookup key, so changing a single character here means
// updating the translation as well.
const char *const kGeneralHelp =
    QT_TRANSLATE_NOOP("Ikmdb", R"(ikmdb: the question database of the ИКМ-30 coder lab

Usage:
  ikmdb build SOURCE DIR     compile a question source into Fat.IKM, VT1.IKM, N_Vopr.IKM in DIR
  ikmdb dump DIR [SOURCE]    turn the database in DIR back into a source (to SOURCE or the screen)
  ikmdb check DIR            check the database in DIR against every limit of the test
  ikmdb report [--csv] [--archive] [PATH...]  the test attempts recorded in test reports, one row each
  ikmdb key [--iterations N] the teacher's key for ikm30.ini, made from the teacher's password
  ikmdb COMMAND --help       help on one command

The source syntax is described in "ikmdb build --help".
)");

// The default length of 5 is typed out here, while build() prints bank::kDefaultAsked. Nothing
// ties the two together, so they have to be changed at the same time.
const char *const kBuildHelp = QT_TRANSLATE_NOOP("Ikmdb", R"(Usage: ikmdb build SOURCE DIR

Compiles the question source SOURCE (UTF-8 text) into the three files of the
question database in DIR, which is created if needed: Fat.IKM (the index),
VT1.IKM (the texts, Windows-1251, CR LF) and N_Vopr.IKM (the test length).
Nothing is written unless the whole source is correct; every error is reported
as SOURCE:LINE. Exit status 0 when the database was written, 1 on errors.

Source syntax, one item per line (blanks before the marker are allowed):
  # comment                ignored
  @test-length N           questions asked in one test, 1..24 (default 5)
  ? text                   a line of the question text (0..7 lines)
  + text                   the correct answer (exactly one per question)
  - text                   a wrong answer (up to 4 per question)
  | text                   a further line of the question or answer above (0..7 lines each)
  +*   -*                  an answer without any lines
A blank line ends a question. After the marker and one space the rest of the
line is kept exactly as typed. A marker alone is an empty line. In the test the
answers are numbered "1) ".."5) " and further answer lines indented by three
spaces; every line must fit the question area with that prefix.

Example:
  @test-length 10

  ? Какой шаг квантования в 4-м сегменте?
  + 8 у.е.
  - 4 у.е.
  - 16 у.е.
)");

const char *const kDumpHelp = QT_TRANSLATE_NOOP("Ikmdb", R"(Usage: ikmdb dump DIR [SOURCE]

Reads the question database in DIR (Fat.IKM, VT1.IKM and, if present,
N_Vopr.IKM; letter case of the names does not matter) and writes it as a
question source, to the file SOURCE or to the screen. "ikmdb build" of that
source gives the same files byte for byte for any database that ikmdb built;
for a database laid out otherwise the notes say which files change.
Problems that "ikmdb check" would report are shown as warnings.
Exit status 0 when the source was written, 1 otherwise.
)");

const char *const kCheckHelp = QT_TRANSLATE_NOOP("Ikmdb", R"(Usage: ikmdb check DIR

Checks the question database in DIR against everything the knowledge test
relies on: both files present; whole 12-byte index entries; 1..255 questions;
1..5 answers per question; 0..7 lines of question text and of each answer;
a test length of 1..24 and not above the number of questions; every line index
inside VT1.IKM; only characters of the Windows-1251 code page; and every line,
with its answer number or indent, within the width of the question area.
Every problem is reported with its question number and VT1.IKM line.
Exit status 0 only for a clean database (notes allowed), 1 otherwise.
)");

const char *const kReportHelp =
    QT_TRANSLATE_NOOP("Ikmdb", R"(Usage: ikmdb report [--csv] [--archive] [PATH...]

Reads the test reports PATH (a report file, or a folder: its archive
test_old.ikm and then its test.ikm) and prints one row per started test,
oldest first: date and time, group, name, score, number of questions, and
passed, failed or unfinished (an attempt left before grading, or still going
on). An attempt graded more than once shows its last grading.
Lab work handed in follows in a table of its own, one row per student, the
last hand-in: date and time, group, name, variant, level, the code word of the
hand calculation, the fields found right, and how often the work was handed in.
Without PATH it reads the report that the program started in this folder
writes: this folder's when it holds a question bank, otherwise the user's own.
With --csv the rows are a CSV file with a fixed Russian header row, which a
spreadsheet on a Russian system opens with a double click: UTF-8 with a byte
order mark, ";" between cells, numbers with a decimal comma, CR LF after every
row ("ikmdb report --csv DIR > day.csv").
A folder's two files are read as they stood at one moment, taken under the
report's lock. Records cut short, damaged lines (NUL bytes, garbage), lines
that belong to no record and files that are no report are reported as
FILE:LINE on the error output; every intact record around them is still read.
Control characters in the texts are shown escaped, as \x1b.
With --archive each folder's report is first moved to the end of its archive
test_old.ikm under the report's lock, whatever its size. The program's copies
do so themselves past 10240 bytes only where they may read and rename the
report: a report of the teacher's that students may only append to is
archived this way.
Exit status 0 when everything was read, 1 when something was reported.
)");

// 150000 and 5000000 are typed out here, while readIterations() works with teacherkey::kIterations
// and teacherkey::kMaxIterations. A change to either constant needs a change to this text.
const char *const kKeyHelp = QT_TRANSLATE_NOOP("Ikmdb", R"(Usage: ikmdb key [--iterations N]

Asks for the teacher's password twice, without showing it, and prints the
lines that make it the teacher's key in the settings file ikm30.ini:
  [teacher]
  key=pbkdf2-sha256$ITERATIONS$SALT$HASH
The key holds no password, only a PBKDF2-HMAC-SHA256 hash of it with a new
random 16-byte salt and ITERATIONS rounds: 150000 unless --iterations N
(1 to 5000000) says otherwise. The program reads the count from the key, so a
key with more rounds may be made at any time.
Put the lines into the system's settings file (/etc/ikm30/ikm30.ini on Linux,
C:\ProgramData\ikm30\ikm30.ini on Windows) in place of an earlier [teacher]
section; the lines that start with ";" are comments, so the whole output may
be appended to the file. With a key set, the program asks for the password
before the hidden switch on the menu opens the lab work, and before it shows
the whole test report or its summary.
When the input is no terminal, the password and its repetition are its first
two lines. Exit status 0 when the key was printed, 1 when the two passwords
differ or are empty, 2 on a wrong command line.
)");

// A help text in the user's language.
QString help(const char *text)
{
    // When no installed translator knows the text, translate() returns it unchanged, so the help
    // is then shown in English.
    return QCoreApplication::translate("Ikmdb", text);
}

// The words of build, dump and check: file and folder names as they stand, even "--" or one
// that begins with a dash; only --help (or -h) is an option.
commandline::Reading readNames(const QStringList &words)
{
    // The empty description names no flags and no options with a value. The three callers
    // therefore look only at `help` and at the number of data words, not at `fault`.
    return commandline::read(words, {});
}

QString locate(const bank::Problem &p, const QString &file, bool errorAsWarning = false)
{
    QString s = file;
    if (p.line > 0)
        s += QStringLiteral(":%1").arg(p.line);
    // Severity is asked first, so a note stays a note even with errorAsWarning; the flag changes
    // only the word for real errors.
    s += p.severity != bank::Problem::Severity::Error ? Ikmdb::tr(": note: ")
         : errorAsWarning                             ? Ikmdb::tr(": warning: ")
                                                      : Ikmdb::tr(": error: ");
    if (p.question > 0)
        s += Ikmdb::tr("question %1: ").arg(p.question);
    // `where` is left out when it is just the name of the file already standing at the front.
    // `file` may carry a folder and `where` is compared without one, so only the last part of the
    // path is used.
    if (!p.where.isEmpty() && p.where != QFileInfo(file).fileName())
        s += p.where + QStringLiteral(": ");
    return s + p.message;
}

// Serves the messages only: the path is put together as text, with the separators of the system,
// and nothing is looked up on the disk.
QString joinPath(const QString &dir, const QString &name)
{
    return QDir::toNativeSeparators(QDir(dir).filePath(name));
}

// Goes in strict order: count the words, read the whole source, parse it, check the limits, and
// only then write. Each failing step returns before bank::writeDatabase is reached, which is how
// the help's promise that nothing is written from a faulty source is kept. New checks belong
// before that call.
int build(const QStringList &words)
{
    const commandline::Reading line = readNames(words);
    if (line.help) {
        out(help(kBuildHelp));
        return Ok;
    }
    const QStringList &args = line.data;
    if (args.size() != 2) {
        err(Ikmdb::tr("ikmdb build: expected SOURCE and DIR (see \"ikmdb build --help\")"));
        return Usage;
    }
    const QString sourcePath = args.at(0);
    const QString dir = args.at(1);
    // Gives a folder a plain message before any attempt to open it. isDir() looks through a
    // symbolic link, so a link to a folder is excluded here and left for safefile::open to judge.
    if (QFileInfo(sourcePath).isDir() && !QFileInfo(sourcePath).isSymLink()) {
        err(Ikmdb::tr("ikmdb build: cannot read %1: %2").arg(sourcePath, Ikmdb::tr("it is a directory")));
        return Failed;
    }
    // The source may lie in the class folder too: a FIFO or a device there must not hold the tool.
    QByteArray sourceBytes;
    try {
        safefile::File source;
        safefile::open(source, sourcePath, safefile::Mode::Read);
        sourceBytes = source.readAll();
        // readAll() returns whatever it got and does not signal a failure by its result. Without
        // this test a source read halfway would be compiled as if it were whole. The IoError
        // thrown here ends in the same message as one from opening the file.
        if (source.error() != QFileDevice::NoError)
            throw IoError(source);
    } catch (const IoError &error) {
        err(Ikmdb::tr("ikmdb build: cannot read %1: %2").arg(sourcePath, safeReasonText(error.reason())));
        return Failed;
    }
    const bank::ParseResult parsed = bank::parseQuestionSource(sourceBytes);
    // Limits are checked on whatever parsed, so one run shows every error.
    QList<bank::Problem> problems = parsed.problems + bank::validateBank(parsed.bank);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const bank::Problem &a, const bank::Problem &b) { return a.line < b.line; });
    int errors = 0;
    for (const bank::Problem &p : problems) {
        err(locate(p, sourcePath));
        // The comparison adds 1 for an error and 0 for anything else. Notes are shown but not
        // counted, so a source with nothing but notes is still compiled.
        errors += p.severity == bank::Problem::Severity::Error;
    }
    if (errors) {
        err(Ikmdb::tr("ikmdb build: %n error(s), nothing written", nullptr, errors));
        return Failed;
    }
    // An empty text means success; anything else is the failure, which failureText() puts into the
    // tool's language.
    const QString failure = bank::writeDatabase(bank::encodeDatabase(parsed.bank), dir);
    if (!failure.isEmpty()) {
        err(Ikmdb::tr("ikmdb build: cannot write the database: %1").arg(failureText(failure)));
        return Failed;
    }
    const bank::QuestionBank &b = parsed.bank;
    // tr() itself fills in %n and picks the plural form; the arg() calls fill the numbered places.
    // The number goes first and takes %1, then the three texts take %2 to %4 in a single pass, so
    // a "%1" inside a folder name is not mistaken for a place to fill. Without a test length in
    // the source, the last part says which file is absent and how many questions are asked
    // instead.
    out(Ikmdb::tr("%n question(s), %1 per test: wrote %2, %3%4", nullptr, int(b.questions.size()))
            .arg(b.askedCount.value_or(bank::kDefaultAsked))
            .arg(joinPath(dir, bank::kIndexFileName), joinPath(dir, bank::kTextFileName),
                 b.askedCount ? QStringLiteral(", ") + joinPath(dir, bank::kLengthFileName)
                              : Ikmdb::tr(" (no %1: the program asks %2)")
                                    .arg(bank::kLengthFileName)
                                    .arg(bank::kDefaultAsked)));
    return Ok;
}

// Fills db and tells a failure under the name of the calling command. A true result does not
// promise that the files exist: dump() still looks at the `present` marks, and check() leaves the
// judgement to bank::checkDatabase.
bool readOrComplain(const QString &command, const QString &dir, bank::RawDatabase &db)
{
    const QString failure = bank::readDatabase(dir, db);
    if (!failure.isEmpty()) {
        err(Ikmdb::tr("ikmdb %1: cannot read the database: %2").arg(command, failureText(failure)));
        return false;
    }
    return true;
}

// Picks the path that locate() puts in front of a problem. The names come from db, not from the
// constants, and `where` must equal one of them exactly to be recognised.
QString fileFor(const bank::Problem &p, const QString &dir, const bank::RawDatabase &db)
{
    // Problems with a line are in the text file; the others name their file in `where`.
    if (p.line > 0)
        return joinPath(dir, db.texts.name);
    // The loop runs over addresses, so the three files are not copied just to compare their names.
    for (const bank::DatabaseFile *f : {&db.index, &db.texts, &db.length})
        if (p.where == f->name)
            return joinPath(dir, f->name);
    // A problem with neither a line nor a known file name is shown under the index. locate() then
    // still prints its `where`, because it differs from the index's name.
    return joinPath(dir, db.index.name);
}

// Unlike check(), it does not stop at errors in the database: they are shown as warnings and
// whatever could be decoded is still written. Messages go to the error output, so with DIR alone
// the standard output holds nothing but the source and can be redirected into a file.
int dump(const QStringList &words)
{
    const commandline::Reading line = readNames(words);
    if (line.help) {
        out(help(kDumpHelp));
        return Ok;
    }
    const QStringList &args = line.data;
    if (args.size() < 1 || args.size() > 2) {
        err(Ikmdb::tr("ikmdb dump: expected DIR and optionally SOURCE (see \"ikmdb dump --help\")"));
        return Usage;
    }
    const QString dir = args.at(0);
    bank::RawDatabase db;
    if (!readOrComplain(QStringLiteral("dump"), dir, db))
        return Failed;
    // Only the index and the texts are required. The length file may be absent, since a bank
    // without a test length uses the default one.
    if (!db.index.present || !db.texts.present) {
        err(Ikmdb::tr("ikmdb dump: %1 has no question database (%2 and %3 are needed)")
                .arg(QDir::toNativeSeparators(dir), bank::kIndexFileName, bank::kTextFileName));
        return Failed;
    }
    QList<bank::Problem> notes;
    // Decoding collects its own remarks in `notes`. They are printed after the errors of
    // bank::checkDatabase, from which only real errors are taken here.
    const bank::QuestionBank b = bank::decodeDatabase(db, &notes);
    for (const bank::Problem &p : bank::checkDatabase(db))
        if (p.severity == bank::Problem::Severity::Error)
            err(locate(p, fileFor(p, dir, db), true));
    for (const bank::Problem &p : notes)
        err(locate(p, fileFor(p, dir, db)));

    // The heading does not go through tr(), so the dumped source reads the same whatever language
    // the tool speaks.
    const QString text = bank::formatQuestionSource(
        b, QStringLiteral("Question bank of the ИКМ-30 coder lab, dumped from %1 by ikmdb.\n"
                          "Build it again with: ikmdb build THIS-FILE DIR")
               .arg(QDir::toNativeSeparators(QDir(dir).absolutePath())));
    if (args.size() == 1) {
        print(stdout, text);
        return Ok;
    }
    // QSaveFile writes to a temporary file and puts it in place of SOURCE only in commit(). If a
    // step fails, an earlier SOURCE stays as it was. The steps are joined by ||, so the first
    // failure ends the chain and target.error() tells about that one.
    QSaveFile target(args.at(1));
    if (!target.open(QIODevice::WriteOnly) || target.write(text.toUtf8()) < 0 || !target.commit()) {
        // errno is taken before anything else, because the calls that build the message may
        // overwrite it.
        const int cause = errno;
        err(Ikmdb::tr("ikmdb dump: cannot write %1: %2")
                .arg(args.at(1), reasonText(target.error(), target.errorString(), cause)));
        return Failed;
    }
    out(Ikmdb::tr("%n question(s) written to %1", nullptr, int(b.questions.size())).arg(args.at(1)));
    return Ok;
}

// Its findings are the result the user asked for, so they go to the standard output, where dump()
// sends the same kind of lines to the error output. Errors alone decide the exit status; a
// database with only notes still ends in Ok.
int check(const QStringList &words)
{
    const commandline::Reading line = readNames(words);
    if (line.help) {
        out(help(kCheckHelp));
        return Ok;
    }
    const QStringList &args = line.data;
    if (args.size() != 1) {
        err(Ikmdb::tr("ikmdb check: expected DIR (see \"ikmdb check --help\")"));
        return Usage;
    }
    const QString dir = args.at(0);
    bank::RawDatabase db;
    if (!readOrComplain(QStringLiteral("check"), dir, db))
        return Failed;
    int errors = 0;
    for (const bank::Problem &p : bank::checkDatabase(db)) {
        out(locate(p, fileFor(p, dir, db)));
        errors += p.severity == bank::Problem::Severity::Error;
    }
    if (errors) {
        out(Ikmdb::tr("%1: %n error(s)", nullptr, errors).arg(QDir::toNativeSeparators(dir)));
        return Failed;
    }
    // Reached only without errors. The bank is decoded just for the two numbers in the last
    // message, and the null pointer says that decoding remarks are not wanted.
    const bank::QuestionBank b = bank::decodeDatabase(db, nullptr);
    out(Ikmdb::tr("%1: clean, %n question(s), %2 per test", nullptr, int(b.questions.size()))
            .arg(QDir::toNativeSeparators(dir))
            .arg(b.askedCount.value_or(bank::kDefaultAsked)));
    return Ok;
}

// A text from a report as the terminal shows it: a name in a class folder is anybody's, and a
// control character (an escape sequence moves the cursor and recolours) or a direction mark in it
// would change what the teacher sees of other rows. Those are written as "\xHH" or "\uHHHH".
QString terminalText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // These are Unicode's marks, embeddings, overrides and isolates of writing direction.
        // Their category is "format", not "control", so the test of the category below would let
        // them through.
        const bool direction = u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
                               (u >= 0x2066 && u <= 0x2069);
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else if (direction)
            shown += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// A reason the program told in Russian, in the language of the tool's texts.
QString readReasonText(const QString &reason)
{
    if (russianTexts)
        return reason;
    // Works like safeReasonText(), by comparing whole texts, but knows one reason more, PastEnd,
    // and answers through tr() and not with fixed English words.
    for (const ioerror::Reason r :
         {ioerror::Reason::NotFound, ioerror::Reason::AccessDenied, ioerror::Reason::IsDirectory,
          ioerror::Reason::NotRegular, ioerror::Reason::PastEnd}) {
        if (reason != ioerror::text(r))
            continue;
        switch (r) {
        case ioerror::Reason::NotFound:
            return Ikmdb::tr("no such file");
        case ioerror::Reason::AccessDenied:
            return Ikmdb::tr("permission denied");
        case ioerror::Reason::IsDirectory:
            return Ikmdb::tr("it is a directory");
        case ioerror::Reason::NotRegular:
            return Ikmdb::tr("it is not a regular file");
        // Stands for PastEnd alone, the only one of the five reasons without a case above. A
        // reason added to the loop needs its own case, or it would be told as a read beyond the
        // end.
        default:
            return Ikmdb::tr("read beyond the end of the file");
        }
    }
    // russianTexts is false by now, so reasonText() simply gives the text back.
    return reasonText(QFileDevice::UnspecifiedError, reason);
}

// The lab work handed in, below the attempts; nothing at all for a report without any, so that its
// output stays as it always was.
QString labTable(const QList<reportsummary::LabRecord> &labs)
{
    if (labs.isEmpty())
        return {};
    const QStringList header{Ikmdb::tr("date and time"), Ikmdb::tr("group"),   Ikmdb::tr("name"),
                             Ikmdb::tr("variant"),       Ikmdb::tr("level"),   Ikmdb::tr("code word"),
                             Ikmdb::tr("right"),         Ikmdb::tr("hand-ins")};
    // The cells must stand in the order of the header, and the list of alignments further down has
    // one entry for each of the eight columns. A new column has to be added in all three places.
    QList<QStringList> rows;
    for (const reportsummary::LabRecord &l : labs)
        rows.append({terminalText(l.when), terminalText(l.group), terminalText(l.name),
                     QString::number(l.variant), terminalText(l.level), terminalText(l.codeWord),
                     QStringLiteral("%1/%2").arg(l.right).arg(l.fields), QString::number(l.submissions)});
    using console::Align;
    // The leading line feed leaves an empty line between this table and the attempts above it, as
    // reportCommand() appends the result directly to its own text.
    return QLatin1Char('\n') +
           console::alignedTable(header, rows,
                                 {Align::Left, Align::Left, Align::Left, Align::Right, Align::Right,
                                  Align::Left, Align::Right, Align::Right}) +
           Ikmdb::tr("%n lab work(s) handed in", nullptr, int(rows.size())) + QLatin1Char('\n');
}

QString outcomeText(reportsummary::Outcome outcome)
{
    // There is no `default`, so a compiler that checks enums in a switch can point out a new
    // outcome. Until it gets a case, such a value would be shown as unfinished.
    switch (outcome) {
    case reportsummary::Outcome::Passed:
        return Ikmdb::tr("passed");
    case reportsummary::Outcome::Failed:
        return Ikmdb::tr("failed");
    case reportsummary::Outcome::Unfinished:
        break;
    }
    return Ikmdb::tr("unfinished");
}

// Builds one "FILE:LINE: TEXT" message, without the line when the problem has none. The file name
// is escaped like the texts from the report, since it too may hold control characters.
QString problemText(const reportsummary::Problem &p)
{
    using Kind = reportsummary::Problem::Kind;
    QString where = terminalText(QDir::toNativeSeparators(p.file));
    if (p.line > 0)
        where += QStringLiteral(":%1").arg(p.line);
    QString what;
    // What p.number means depends on the kind: for BodyCutShort it is the question at which the
    // grading breaks off, for ForeignLines and DamagedLines a count of lines, which %n also uses
    // to pick the plural form.
    switch (p.kind) {
    case Kind::Missing:
        what = Ikmdb::tr("no such file or folder");
        break;
    case Kind::Unreadable:
        // Only the system's text came through; it names the reason well enough to tell it.
        what = Ikmdb::tr("cannot read it: %1").arg(terminalText(readReasonText(p.detail)));
        break;
    case Kind::NoReport:
        what = Ikmdb::tr("the folder holds no test report (test.ikm or test_old.ikm)");
        break;
    case Kind::NotAReport:
        what = Ikmdb::tr("this is not a test report: it holds no record of a test");
        break;
    case Kind::OpeningCutShort:
        what = Ikmdb::tr("a record cut short: its date, group or name is missing or damaged; "
                         "the record is left out");
        break;
    case Kind::BodyCutShort:
        what = Ikmdb::tr("the questions of this grading break off at question %1; the result is "
                         "counted")
                   .arg(p.number);
        break;
    case Kind::ForeignLines:
        what = Ikmdb::tr("%n line(s) belonging to no record, left out", nullptr, p.number);
        break;
    case Kind::BadDateTime:
        what = Ikmdb::tr("the date and time of the record cannot be read; the record is listed last");
        break;
    case Kind::DamagedLines:
        what = Ikmdb::tr("%n damaged line(s) (NUL bytes or too long), left out", nullptr, p.number);
        break;
    }
    return where + QStringLiteral(": ") + what;
}

// The teacher's archiving of a folder's report; a file named alone is only read. Says what was
// done on the error output, so that the table on the standard output stays the same.
bool archiveReport(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return true;
    const QString folder = QDir::toNativeSeparators(path);
    try {
        // A false result is told to the user but is no failure: there may simply have been no
        // report to move. Only an IoError makes this function return false and so changes the exit
        // status.
        if (report::archiveNow(path))
            err(Ikmdb::tr("%1: the report was moved to the archive %2")
                    .arg(folder, QString::fromLatin1(report::kArchiveFileName)));
        else
            err(Ikmdb::tr("%1: nothing was archived (no report, or it cannot be read and renamed here)")
                    .arg(folder));
        return true;
    } catch (const IoError &error) {
        err(QStringLiteral("%1: %2").arg(error.fileName(), readReasonText(error.reason())));
        return false;
    }
}

// Archiving comes first, then reading, then the output, and the problems last. The order matters:
// the summary is read from the folders as archiving left them, so a report just moved is read from
// its archive.
int reportCommand(const QStringList &words)
{
    const QString csvFlag = QStringLiteral("csv");
    const QString archiveFlag = QStringLiteral("archive");
    // Two flags, no option with a value, and other words taken as paths unless they begin with a
    // dash. A mistyped option such as "--cvs" is thus refused and not looked for as a file.
    const commandline::Reading line =
        commandline::read(words, {{csvFlag, archiveFlag}, {}, commandline::OtherWords::AreDataUnlessDashed});
    if (line.help) {
        out(help(kReportHelp));
        return Ok;
    }
    if (line.fault != commandline::Reading::Fault::None) {
        err(Ikmdb::tr("ikmdb report: unknown option \"%1\" (see \"ikmdb report --help\")")
                .arg(line.faultyWord));
        return Usage;
    }
    const bool csv = line.flags.contains(csvFlag);
    QStringList paths = line.data;
    if (paths.isEmpty())
        paths << datalocations::current().report;
    bool archiveFailed = false;
    // |= evaluates its right side every time, so a folder that fails does not keep the following
    // ones from being archived. The flag remembers that one of them failed.
    if (line.flags.contains(archiveFlag))
        for (const QString &path : std::as_const(paths))
            archiveFailed |= !archiveReport(path);
    reportsummary::Summary summary;
    for (const QString &path : paths)
        reportsummary::addPath(summary, path);
    // Called once, after the last path has been added, since the attempts from all the paths end
    // up in one table. Nothing may be taken from the summary for output before this.
    reportsummary::finish(summary);

    // The CSV is handed over without terminalText() or tr(); escaping and translation belong to
    // the table for the terminal. The lab work follows the attempts in the same output.
    if (csv) {
        // The spreadsheet's file has a fixed Russian header whatever the locale: a sheet refers to
        // its columns by name.
        console::printBytes(stdout,
                            reportsummary::csv(summary.attempts) + reportsummary::labsCsv(summary.labs));
    } else {
        const QStringList header{Ikmdb::tr("date and time"), Ikmdb::tr("group"),     Ikmdb::tr("name"),
                                 Ikmdb::tr("score"),         Ikmdb::tr("questions"), Ikmdb::tr("result")};
        QList<QStringList> rows;
        for (const reportsummary::Attempt &a : std::as_const(summary.attempts)) {
            // An attempt without a grading gets empty cells for score and questions. A 0 there
            // would look like a test that was graded and had no right answer.
            const bool graded = a.outcome != reportsummary::Outcome::Unfinished;
            rows.append({terminalText(a.when), terminalText(a.group), terminalText(a.name),
                         graded ? QString::number(a.score) : QString(),
                         graded ? QString::number(a.asked) : QString(), outcomeText(a.outcome)});
        }
        // The numbers stand right-aligned under their titles; the texts read from the left.
        using console::Align;
        QString text = console::alignedTable(
            header, rows, {Align::Left, Align::Left, Align::Left, Align::Right, Align::Right, Align::Left});
        text += Ikmdb::tr("%n attempt(s)", nullptr, int(rows.size())) + QLatin1Char('\n');
        text += labTable(summary.labs);
        print(stdout, text);
    }
    // The problems follow the table or the CSV and go to the error output, so a redirected file
    // holds only the rows.
    for (const reportsummary::Problem &p : std::as_const(summary.problems))
        err(problemText(p));
    // A single reported problem gives status 1 even though the readable rows were printed. Failed
    // archiving is counted separately because it is not entered in the summary.
    return summary.problems.isEmpty() && !archiveFailed ? Ok : Failed;
}

// The words of "ikmdb key": the number of iterations, or the exit code of a wrong line.
std::optional<int> readIterations(const QStringList &words, int &iterations)
{
    const QString iterationsOption = QStringLiteral("iterations");
    const commandline::Reading line =
        commandline::read(words, {{}, {iterationsOption}, commandline::OtherWords::AreRefused});
    // A returned code ends the command at once, with Ok when only the help was wanted. An empty
    // result means "go on", and only then is `iterations` sure to hold a valid number.
    if (line.help) {
        out(help(kKeyHelp));
        return Ok;
    }
    // Must come before the general test, which would catch this fault too and call it an unknown
    // word.
    if (line.fault == commandline::Reading::Fault::MissingValue) {
        err(Ikmdb::tr("ikmdb key: --iterations needs a number (see \"ikmdb key --help\")"));
        return Usage;
    }
    if (line.fault != commandline::Reading::Fault::None) {
        err(Ikmdb::tr("ikmdb key: unknown word \"%1\" (see \"ikmdb key --help\")").arg(line.faultyWord));
        return Usage;
    }
    // The default is set before the loop and stays when the option was not given. The loop need
    // not look at `option`, since "iterations" is the only one that takes a value.
    iterations = teacherkey::kIterations;
    for (const auto &[option, value] : line.values) {
        bool ok = false;
        iterations = value.toInt(&ok);
        // toInt() also accepts forms like "007" or "+5". Writing the number back and comparing
        // refuses them: "007" gives 7, which is written "7" and differs. A number too large for
        // int already fails with `ok` false.
        if (!ok || iterations < 1 || iterations > teacherkey::kMaxIterations ||
            value != QString::number(iterations)) {
            err(Ikmdb::tr("ikmdb key: --iterations takes a whole number from 1 to %1, not \"%2\"")
                    .arg(teacherkey::kMaxIterations)
                    .arg(value));
            return Usage;
        }
    }
    return std::nullopt;
}

// The new password, typed twice; nothing when the two differ, one is missing or it is empty (then
// the reason is told). Every copy but the one returned is wiped.
std::optional<QString> readNewPassword()
{
    // Prompts only where someone types; from a pipe the two lines simply come.
    const bool prompted = hiddeninput::isTerminal();
    // The prompts go to the error output, so the key can be redirected into a file without them.
    if (prompted)
        print(stderr, Ikmdb::tr("Teacher's password: "));
    std::optional<QString> password = hiddeninput::readLine();
    if (!password) {
        err(Ikmdb::tr("ikmdb key: the input ended before the password; no key made"));
        return std::nullopt;
    }
    if (prompted)
        print(stderr, Ikmdb::tr("The same password again: "));
    std::optional<QString> again = hiddeninput::readLine();
    // The test of `again` must stand first: with the input at its end there is nothing to compare.
    // The repetition is wiped right after the comparison, as only its result is needed from here
    // on.
    const bool same = again && *again == *password;
    if (again)
        teacherpassword::wipe(*again);
    // The password is wiped before the message is written. The reasons are tried in the order
    // missing, different, empty, so two empty lines count as the same and are told as an empty
    // password.
    if (!same || password->isEmpty()) {
        teacherpassword::wipe(*password);
        err(!again  ? Ikmdb::tr("ikmdb key: the input ended before the password was repeated; no key made")
            : !same ? Ikmdb::tr("ikmdb key: the two passwords differ; no key made")
                    : Ikmdb::tr("ikmdb key: the password is empty; no key made"));
        return std::nullopt;
    }
    return password;
}

int keyCommand(const QStringList &words)
{
    int iterations = 0;
    // With a code present the password is not asked for: a wrong command line or --help ends the
    // command before anyone has to type.
    if (const std::optional<int> code = readIterations(words, iterations))
        return *code;
    std::optional<QString> password = readNewPassword();
    if (!password)
        return Failed;
    // A low count is allowed and only remarked on. The note goes to the error output and does not
    // get into the settings lines.
    if (iterations < teacherkey::kIterations)
        err(Ikmdb::tr("ikmdb key: note: fewer than %1 iterations make the password quicker to guess "
                      "from the key")
                .arg(teacherkey::kIterations));
    const teacherkey::Key key = teacherpassword::makeKey(*password, iterations);
    // Both lines must begin with ";" in the translation as well, because the help promises that
    // the whole output can be appended to the settings file.
    out(Ikmdb::tr("; The teacher's key, made by \"ikmdb key\": PBKDF2-HMAC-SHA256, %1 iterations.\n"
                  "; It belongs in ikm30.ini under the heading [teacher], in place of an earlier key.")
            .arg(iterations));
    // Not translated: the section and the key are names in the settings file, the same in every
    // language.
    out(QStringLiteral("[teacher]\nkey=") + teacherkey::format(key));
    return Ok;
}

} // namespace

// Sets up the language before it looks at the command, because usage errors and help are
// translated too. Each command gets only the words after its name, and what it returns becomes the
// exit status.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The texts follow the system's language; without a translation they stay English, in the
    // English plural forms (the source texts say "question(s)"), which the English file gives.
    QTranslator english;
    // The translator installed last is asked first, so the one for the system's language goes in
    // after this one and English remains as the fallback. Both objects live in main and so outlast
    // every command that uses them.
    if (english.load(QStringLiteral(":/i18n/ikmdb_en.qm")))
        QCoreApplication::installTranslator(&english);
    QTranslator translator;
    // For a system set to ru_RU, load() tries the full name ikmdb_ru_RU and then shorter ones such
    // as ikmdb_ru in the built-in folder.
    if (translator.load(QLocale(), QStringLiteral("ikmdb"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(&translator);
        // The language is asked of the file that was loaded, not of the system, so russianTexts
        // tells what the texts really are.
        russianTexts = translator.language().startsWith(QLatin1String("ru"));
    }

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    // value(0) gives an empty text when there are no words, where at(0) would be an error; that
    // empty command is dealt with at the end.
    const QString command = args.value(0);
    if (!args.isEmpty())
        args.removeFirst();
    if (command == QLatin1String("build"))
        return build(args);
    if (command == QLatin1String("dump"))
        return dump(args);
    if (command == QLatin1String("check"))
        return check(args);
    if (command == QLatin1String("report"))
        return reportCommand(args);
    if (command == QLatin1String("key"))
        return keyCommand(args);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        // "ikmdb help build" and "ikmdb --help build" show the help of that command. A missing or
        // unknown topic gives the general help, still with status Ok.
        const QString topic = args.value(0);
        out(help(topic == QLatin1String("build")    ? kBuildHelp
                 : topic == QLatin1String("dump")   ? kDumpHelp
                 : topic == QLatin1String("check")  ? kCheckHelp
                 : topic == QLatin1String("report") ? kReportHelp
                 : topic == QLatin1String("key")    ? kKeyHelp
                                                    : kGeneralHelp));
        return Ok;
    }
    // Starting the tool without a command counts as a wrong command line: the general help goes to
    // the error output and the status is Usage, whereas help that was asked for goes to the
    // standard output.
    if (command.isEmpty())
        print(stderr, help(kGeneralHelp));
    else
        err(Ikmdb::tr("ikmdb: unknown command \"%1\" (the commands are build, dump, check, report and key; "
                      "see \"ikmdb --help\")")
                .arg(command));
    return Usage;
}
