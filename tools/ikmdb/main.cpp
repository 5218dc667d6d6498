// ikmdb: the question database compiler of the ИКМ-30 coder lab.
//
//   ikmdb build SOURCE DIR   compile a question source into the database in DIR
//   ikmdb dump DIR [SOURCE]  write the database in DIR back as a source
//   ikmdb check DIR          check a database against everything the test needs

#include "quiz/engine/questionbank.h"
#include "quiz/engine/questiondbcheck.h"
#include "quiz/engine/questiondbwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace
{

enum ExitCode { Ok = 0, Failed = 1, Usage = 2 };

void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

void out(const QString &text)
{
    print(stdout, text + u'\n');
}
void err(const QString &text)
{
    print(stderr, text + u'\n');
}

const char *const kGeneralHelp = R"(ikmdb: the question database of the ИКМ-30 coder lab

Usage:
  ikmdb build SOURCE DIR     compile a question source into Fat.IKM, VT1.IKM, N_Vopr.IKM in DIR
  ikmdb dump DIR [SOURCE]    turn the database in DIR back into a source (to SOURCE or the screen)
  ikmdb check DIR            check the database in DIR against every limit of the test
  ikmdb COMMAND --help       help on one command

The source syntax is described in "ikmdb build --help".
)";

const char *const kBuildHelp = R"(Usage: ikmdb build SOURCE DIR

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
)";

const char *const kDumpHelp = R"(Usage: ikmdb dump DIR [SOURCE]

Reads the question database in DIR (Fat.IKM, VT1.IKM and, if present,
N_Vopr.IKM; letter case of the names does not matter) and writes it as a
question source, to the file SOURCE or to the screen. "ikmdb build" of that
source gives the same files byte for byte for any database that ikmdb built;
for a database laid out otherwise the notes say which files change.
Problems that "ikmdb check" would report are shown as warnings.
Exit status 0 when the source was written, 1 otherwise.
)";

const char *const kCheckHelp = R"(Usage: ikmdb check DIR

Checks the question database in DIR against everything the knowledge test
relies on: both files present; whole 12-byte index entries; 1..255 questions;
1..5 answers per question; 0..7 lines of question text and of each answer;
a test length of 1..24 and not above the number of questions; every line index
inside VT1.IKM; only characters of the Windows-1251 code page; and every line,
with its answer number or indent, within the width of the question area.
Every problem is reported with its question number and VT1.IKM line.
Exit status 0 only for a clean database (notes allowed), 1 otherwise.
)";

bool wantsHelp(const QStringList &args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

QString locate(const bank::Problem &p, const QString &file)
{
    QString s = file;
    if (p.line > 0)
        s += QStringLiteral(":%1").arg(p.line);
    s += p.severity == bank::Problem::Severity::Error ? QStringLiteral(": error: ")
                                                      : QStringLiteral(": note: ");
    if (p.question > 0)
        s += QStringLiteral("question %1: ").arg(p.question);
    if (!p.where.isEmpty() && p.where != QFileInfo(file).fileName())
        s += p.where + QStringLiteral(": ");
    return s + p.message;
}

QString joinPath(const QString &dir, const QString &name)
{
    return QDir::toNativeSeparators(QDir(dir).filePath(name));
}

int build(const QStringList &args)
{
    if (wantsHelp(args)) {
        out(QString::fromUtf8(kBuildHelp));
        return Ok;
    }
    if (args.size() != 2) {
        err(QStringLiteral("ikmdb build: expected SOURCE and DIR (see \"ikmdb build --help\")"));
        return Usage;
    }
    const QString sourcePath = args.at(0);
    const QString dir = args.at(1);
    QFile source(sourcePath);
    if (QFileInfo(sourcePath).isDir() || !source.open(QIODevice::ReadOnly)) {
        err(QStringLiteral("ikmdb build: cannot read %1: %2")
                .arg(sourcePath, QFileInfo(sourcePath).isDir() ? QStringLiteral("it is a directory")
                                                               : source.errorString()));
        return Failed;
    }
    const bank::ParseResult parsed = bank::parseQuestionSource(source.readAll());
    // Limits are checked on whatever parsed, so one run shows every error.
    QList<bank::Problem> problems = parsed.problems + bank::validateBank(parsed.bank);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const bank::Problem &a, const bank::Problem &b) { return a.line < b.line; });
    int errors = 0;
    for (const bank::Problem &p : problems) {
        err(locate(p, sourcePath));
        errors += p.severity == bank::Problem::Severity::Error;
    }
    if (errors) {
        err(QStringLiteral("ikmdb build: %1 error(s), nothing written").arg(errors));
        return Failed;
    }
    const QString failure = bank::writeDatabase(bank::encodeDatabase(parsed.bank), dir);
    if (!failure.isEmpty()) {
        err(QStringLiteral("ikmdb build: cannot write the database: %1").arg(failure));
        return Failed;
    }
    const bank::QuestionBank &b = parsed.bank;
    out(QStringLiteral("%1 questions, %2 per test: wrote %3, %4%5")
            .arg(b.questions.size())
            .arg(b.askedCount.value_or(bank::kDefaultAsked))
            .arg(joinPath(dir, bank::kIndexFileName), joinPath(dir, bank::kTextFileName),
                 b.askedCount ? QStringLiteral(", ") + joinPath(dir, bank::kLengthFileName)
                              : QStringLiteral(" (no %1: the program asks %2)")
                                    .arg(bank::kLengthFileName)
                                    .arg(bank::kDefaultAsked)));
    return Ok;
}

bool readOrComplain(const QString &command, const QString &dir, bank::RawDatabase &db)
{
    const QString failure = bank::readDatabase(dir, db);
    if (!failure.isEmpty()) {
        err(QStringLiteral("ikmdb %1: cannot read the database: %2").arg(command, failure));
        return false;
    }
    return true;
}

QString fileFor(const bank::Problem &p, const QString &dir, const bank::RawDatabase &db)
{
    // Problems with a line are in the text file; the others name their file in `where`.
    if (p.line > 0)
        return joinPath(dir, db.texts.name);
    for (const bank::DatabaseFile *f : {&db.index, &db.texts, &db.length})
        if (p.where == f->name)
            return joinPath(dir, f->name);
    return joinPath(dir, db.index.name);
}

int dump(const QStringList &args)
{
    if (wantsHelp(args)) {
        out(QString::fromUtf8(kDumpHelp));
        return Ok;
    }
    if (args.size() < 1 || args.size() > 2) {
        err(QStringLiteral("ikmdb dump: expected DIR and optionally SOURCE (see \"ikmdb dump --help\")"));
        return Usage;
    }
    const QString dir = args.at(0);
    bank::RawDatabase db;
    if (!readOrComplain(QStringLiteral("dump"), dir, db))
        return Failed;
    if (!db.index.present || !db.texts.present) {
        err(QStringLiteral("ikmdb dump: %1 has no question database (%2 and %3 are needed)")
                .arg(QDir::toNativeSeparators(dir), bank::kIndexFileName, bank::kTextFileName));
        return Failed;
    }
    QList<bank::Problem> notes;
    const bank::QuestionBank b = bank::decodeDatabase(db, &notes);
    for (const bank::Problem &p : bank::checkDatabase(db))
        if (p.severity == bank::Problem::Severity::Error)
            err(locate(p, fileFor(p, dir, db))
                    .replace(QStringLiteral(": error: "), QStringLiteral(": warning: ")));
    for (const bank::Problem &p : notes)
        err(locate(p, fileFor(p, dir, db)));

    const QString text = bank::formatQuestionSource(
        b, QStringLiteral("Question bank of the ИКМ-30 coder lab, dumped from %1 by ikmdb.\n"
                          "Build it again with: ikmdb build THIS-FILE DIR")
               .arg(QDir::toNativeSeparators(QDir(dir).absolutePath())));
    if (args.size() == 1) {
        print(stdout, text);
        return Ok;
    }
    QSaveFile target(args.at(1));
    if (!target.open(QIODevice::WriteOnly) || target.write(text.toUtf8()) < 0 || !target.commit()) {
        err(QStringLiteral("ikmdb dump: cannot write %1: %2").arg(args.at(1), target.errorString()));
        return Failed;
    }
    out(QStringLiteral("%1 questions written to %2").arg(b.questions.size()).arg(args.at(1)));
    return Ok;
}

int check(const QStringList &args)
{
    if (wantsHelp(args)) {
        out(QString::fromUtf8(kCheckHelp));
        return Ok;
    }
    if (args.size() != 1) {
        err(QStringLiteral("ikmdb check: expected DIR (see \"ikmdb check --help\")"));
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
        out(QStringLiteral("%1: %2 error(s)").arg(QDir::toNativeSeparators(dir)).arg(errors));
        return Failed;
    }
    const bank::QuestionBank b = bank::decodeDatabase(db, nullptr);
    out(QStringLiteral("%1: clean, %2 questions, %3 per test")
            .arg(QDir::toNativeSeparators(dir))
            .arg(b.questions.size())
            .arg(b.askedCount.value_or(bank::kDefaultAsked)));
    return Ok;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString command = args.value(0);
    if (!args.isEmpty())
        args.removeFirst();
    if (command == QLatin1String("build"))
        return build(args);
    if (command == QLatin1String("dump"))
        return dump(args);
    if (command == QLatin1String("check"))
        return check(args);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        const QString topic = args.value(0);
        out(QString::fromUtf8(topic == QLatin1String("build")   ? kBuildHelp
                              : topic == QLatin1String("dump")  ? kDumpHelp
                              : topic == QLatin1String("check") ? kCheckHelp
                                                                : kGeneralHelp));
        return Ok;
    }
    if (command.isEmpty())
        print(stderr, QString::fromUtf8(kGeneralHelp));
    else
        err(QStringLiteral("ikmdb: unknown command \"%1\" (the commands are build, dump and check; "
                           "see \"ikmdb --help\")")
                .arg(command));
    return Usage;
}
