// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questiondbcheck.h"

#include "base/ioerror.h"
#include "questiondbreader.h"
#include "questiondbwriter.h"
#include "quiz/engine/cp1251text.h"

#include <QDir>
#include <QFileInfo>

namespace bank
{

// Reads a question database as raw bytes, lists what is wrong with it and turns it back into a
// bank. readDatabase() fills a RawDatabase, which the other functions take as input.
// checkDatabase() first goes through the index, where each entry claims its lines in a shared list
// of LineUse, and then through the text lines, which are judged by those claims. refusal() picks
// the first error from that list, so the order of the checks decides which reason is given.
// decodeDatabase() does no checking of its own and fills gaps with empty lines or items.
QString readDatabase(const QString &dirPath, RawDatabase &db)
{
    // Cleared before the directory test, so that the early return leaves no data from an earlier
    // read in db.
    db = RawDatabase();
    if (!QFileInfo(dirPath).isDir())
        return QStringLiteral("%1: no such directory").arg(QDir::toNativeSeparators(dirPath));
    try {
        // readFiles() throws at the first file it cannot read. Files read before it stay in db, so
        // a caller must go by the returned string and not by db.
        questiondb::readFiles(dirPath, db);
    } catch (const IoError &error) {
        return QStringLiteral("%1: %2").arg(error.fileName(), error.reason());
    }
    return QString();
}

namespace
{

// One index entry, unpacked the way the test unpacks it.
struct Entry {
    questiondb::IndexEntry raw;

    int textLines() const { return raw.textLineCount(); }
    int answers() const { return raw.answerCount(); }
    // answerLineCount() numbers the answers from 1, hence the + 1.
    int answerLines(int a) const { return raw.answerLineCount(a + 1); } // a from 0
    int totalLines() const
    {
        int total = textLines();
        // The header may state more answers than kMaxAnswers. The extra ones have no line count to
        // read, so the sum stops at the limit.
        for (int a = 0; a < std::min(answers(), kMaxAnswers); ++a)
            total += answerLines(a);
        return total;
    }
};

// Keeps the order of the index, since an entry's position plus one is its question number in every
// report.
QList<Entry> entriesOf(const questiondb::Index &index)
{
    QList<Entry> entries;
    for (const questiondb::IndexEntry &e : index.entries)
        entries << Entry{e};
    return entries;
}

// A question or line of 0 means the problem belongs to none. The reason may be left out for notes,
// because refusal() passes on only the reasons of errors.
Problem problem(Problem::Severity severity, int question, int line, const QString &where,
                const QString &message, const QString &reason = QString())
{
    Problem p;
    p.severity = severity;
    p.question = question;
    p.line = line;
    p.where = where;
    p.message = message;
    p.reason = reason;
    return p;
}

constexpr auto Error = Problem::Severity::Error;
constexpr auto Note = Problem::Severity::Note;

// What a line of "VT1.IKM" is to the test: whose it is and how it is shown.
struct LineUse {
    // A default LineUse is an unclaimed line; claimLines() tells it from a claimed one by this 0,
    // so real question numbers must start at 1.
    int question = 0; // 0: no question uses it
    QString where;
    bool answer = false;
    bool firstOfAnswer = false;
};

} // namespace

namespace
{

// Checks the size at two levels: bytes that do not fill a record, and records that do not fill an
// entry. An index of 26 bytes, with records of 4, has 26 % 4 = 2 stray bytes.
void checkIndexSize(const DatabaseFile &file, const questiondb::Index &index, QList<Problem> &out)
{
    const int count = int(index.entries.size());
    if (const int stray = int(file.bytes.size() % questiondb::kRecordBytes))
        out << problem(
            Error, 0, 0, file.name,
            QStringLiteral("%1 stray bytes after the last 4-byte record (the size must be a multiple of 12)")
                .arg(stray),
            QStringLiteral("после последней 4-байтовой записи лишние байты: %1 (размер файла должен быть "
                           "кратен 12).")
                .arg(stray));
    // Only a remainder of 1 is reported here. An entry that lacks just its counts is reported by
    // checkEntry() under its question number.
    if (index.records % questiondb::kEntryRecords == 1)
        out << problem(
            Error, 0, 0, file.name,
            QStringLiteral("a stray 4-byte record after the last entry (the size must be a multiple of 12)"),
            QStringLiteral("после последнего вопроса лишняя 4-байтовая запись (размер файла должен быть "
                           "кратен 12)."));
    if (count == 0)
        out << problem(Error, 0, 0, file.name, QStringLiteral("the index holds no questions"),
                       QStringLiteral("в базе нет ни одного вопроса."));
    if (count > kMaxQuestions)
        out << problem(
            Error, 0, 0, file.name,
            QStringLiteral("%1 questions, a database holds at most %2").arg(count).arg(kMaxQuestions),
            QStringLiteral("вопросов в базе: %1, допустимо не более %2.").arg(count).arg(kMaxQuestions));
}

// Settles how many questions a test asks, then holds that number against the limits and against
// the size of the database. At most one of the two errors at the end is given.
void checkTestLength(const DatabaseFile &length, const QString &indexName, int count, QList<Problem> &out)
{
    // Stays in force when there is no length file, so a database with fewer questions than the
    // default is an error even without one.
    int asked = kDefaultAsked;
    if (!length.present) {
        out << problem(Note, 0, 0, kLengthFileName,
                       QStringLiteral("no such file: a test asks %1 questions").arg(kDefaultAsked));
    } else if (length.bytes.isEmpty()) {
        // A value of -1 passes neither of the conditions below, so an empty file is reported once
        // and not again as a bad number.
        asked = -1;
        out << problem(Error, 0, 0, length.name,
                       QStringLiteral("the file is empty: starting a test fails with a read error"),
                       QStringLiteral("файл пуст, в нём нет числа вопросов теста."));
    } else {
        // Read as unsigned: a byte of 0xC8 is 200, where a signed char would give -56.
        asked = quint8(length.bytes.at(0));
        if (length.bytes.size() > 1)
            out << problem(
                Note, 0, 0, length.name,
                QStringLiteral("%1 bytes after the first are ignored").arg(length.bytes.size() - 1));
    }
    // For an empty index (count 0) the comparison with the database size is skipped, since
    // checkIndexSize() has already reported it.
    if (asked == 0 || asked > kMaxAsked)
        out << problem(
            Error, 0, 0, length.name,
            QStringLiteral("a test asks 1 to %1 questions, not %2").arg(kMaxAsked).arg(asked),
            QStringLiteral("задано вопросов в тесте: %1, допустимо от 1 до %2.").arg(asked).arg(kMaxAsked));
    else if (asked > 0 && count > 0 && asked > count)
        out << problem(Error, 0, 0, length.present ? length.name : kLengthFileName,
                       QStringLiteral("a test of %1 questions needs at least %1 in the database, it holds %2")
                           .arg(asked)
                           .arg(count),
                       QStringLiteral("задано вопросов в тесте: %1, а в базе \"%2\" их всего %3.")
                           .arg(asked)
                           .arg(indexName)
                           .arg(count));
}

// Marks every line of a question's run with its use, so that a problem with a line names its
// question. `first` is the line after the run when it returns.
void claimLines(QList<LineUse> &use, qint64 &first, int count, int question, const QString &where,
                bool answer)
{
    for (int i = 0; i < count; ++i, ++first) {
        if (first >= use.size())
            continue;
        LineUse &u = use[int(first)];
        // The first question to claim a line keeps it, and problems with a shared line are
        // reported under that question.
        if (u.question == 0) {
            u = LineUse{question, where, answer, answer && i == 0};
        } else if (answer && i == 0) {
            u.firstOfAnswer = true; // shared lines: hold them to the widest prefix
            u.answer = true;
        }
    }
}

// The problems of one index entry; the lines it uses are claimed in `use`.
void checkEntry(const Entry &e, int number, const QString &textsName, QList<LineUse> &use,
                QList<Problem> &out)
{
    const QString where = QStringLiteral("index entry");
    // Without the counts the length of the run is unknown, so nothing more is checked and no line
    // is claimed. Lines meant for this question may then be counted as unused.
    if (!e.raw.hasCounts) {
        out << problem(Error, number, 0, where,
                       QStringLiteral("the entry is cut short (no answer-line counts): drawing this question "
                                      "stops the test with a read error"),
                       QStringLiteral("у вопроса №%1 запись в индексе обрезана: нет числа строк его ответов.")
                           .arg(number));
        return;
    }
    const int answers = e.answers();
    // The check goes on after this error; the loops below limit the answers to kMaxAnswers
    // themselves.
    if (answers < 1 || answers > kMaxAnswers)
        out << problem(Error, number, 0, where,
                       QStringLiteral("%1 answers, a question has 1 to %2").arg(answers).arg(kMaxAnswers),
                       QStringLiteral("у вопроса №%1 ответов: %2, допустимо от 1 до %3.")
                           .arg(number)
                           .arg(answers)
                           .arg(kMaxAnswers));
    // The masks cover the bits that carry no data: bits 3, 4 and 8 to 31 of the header, and bits
    // 15 to 31 of the counts. A header of 0xE7 passes, while 0x08 gives the note.
    if (quint32(e.raw.header) & 0xFFFFFF18u || quint32(e.raw.counts) & 0xFFFF8000u)
        out << problem(Note, number, 0, where,
                       QStringLiteral("unused bits of the entry are set; the program ignores them"));
    // Widened to 64 bits so that adding the number of lines to a first line near the 32-bit limit
    // cannot overflow.
    const qint64 first = e.raw.firstLine;
    const qint64 last = first + e.totalLines() - 1; // inclusive
    const int lineCount = int(use.size());
    // Must return before claimLines(), which would index the list with a negative number.
    if (first < 0) {
        out << problem(
            Error, number, 0, where,
            QStringLiteral("first line %1 lies before the start of %2").arg(first).arg(textsName),
            QStringLiteral("у вопроса №%1 номер первой строки %2 меньше нуля.").arg(number).arg(first));
        return;
    }
    // No return here: the lines that do exist are still claimed below, and claimLines() skips the
    // others.
    if (e.totalLines() > 0 && last >= lineCount)
        out << problem(
            Error, number, 0, where,
            QStringLiteral("lines %1 to %2 are asked for, but %3 has %4 lines: the missing ones "
                           "show as empty")
                .arg(first + 1)
                .arg(last + 1)
                .arg(textsName)
                .arg(lineCount),
            QStringLiteral("вопросу №%1 нужны строки с %2 по %3 файла \"%4\", а в нём всего строк: %5.")
                .arg(number)
                .arg(first + 1)
                .arg(last + 1)
                .arg(textsName)
                .arg(lineCount));
    if (e.totalLines() > kQuestionAreaLines)
        out << problem(
            Note, number, 0, where,
            QStringLiteral("%1 lines with the answers, the question area shows %2 without scrolling")
                .arg(e.totalLines())
                .arg(kQuestionAreaLines));
    // One position runs through the whole entry: the question text comes first, then each answer
    // straight after the one before.
    qint64 l = first;
    claimLines(use, l, e.textLines(), number, QStringLiteral("question text"), false);
    for (int a = 0; a < std::min(answers, kMaxAnswers); ++a)
        claimLines(use, l, e.answerLines(a), number, answerName(a), true);
}

// Every line of the text file: storable, and within the question area with its answer number.
void checkLines(const QStringList &lines, const QList<LineUse> &use, const QString &textsName,
                QList<Problem> &out)
{
    // Lines that no question uses are checked for characters and width too, and an error in one of
    // them counts like any other. Needs one element of use for each line.
    int unused = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const LineUse &u = use.at(i);
        if (u.question == 0)
            ++unused;
        const QString &line = lines.at(i);
        const QString where = u.question ? u.where : QStringLiteral("not used by any question");
        // Whose line it is, for the test window's reason.
        const QString whose = u.question ? QStringLiteral("строка %1 (вопрос №%2)").arg(i + 1).arg(u.question)
                                         : QStringLiteral("строка %1 (не занята вопросами)").arg(i + 1);
        QString reason;
        // An empty result means that the line can be stored. Otherwise the line gets this one
        // error and its width is not measured.
        const QString bad = unstorableCharacter(line, &reason);
        if (!bad.isEmpty()) {
            out << problem(Error, u.question, i + 1, where, bad,
                           whose + QStringLiteral(": ") + reason + u'.');
            continue;
        }
        int width = questionLineWidth(line);
        // An answer line shares its row with the answer number, so the widest prefix is added
        // before comparing. A text of 600 pixels with a prefix of 30 counts as 630; a line exactly
        // as wide as the area still fits.
        if (u.answer)
            width += widestAnswerPrefix(u.firstOfAnswer);
        if (width > questionAreaWidth())
            out << problem(
                Error, u.question, i + 1, where,
                QStringLiteral("the line is %1 pixels wide%2, the question area shows %3: it wraps "
                               "and shifts the lines after it")
                    .arg(width)
                    .arg(u.answer ? QStringLiteral(" with its number") : QString())
                    .arg(questionAreaWidth()),
                QStringLiteral("%1 шириной %2 пикселей%3 не умещается в поле вопроса шириной %4: она "
                               "переносится и сдвигает строки после себя.")
                    .arg(whose)
                    .arg(width)
                    .arg(u.answer ? QStringLiteral(" с номером ответа") : QString())
                    .arg(questionAreaWidth()));
    }
    // Gathered into a single note, so a long unused stretch does not fill the report.
    if (unused)
        out << problem(Note, 0, 0, textsName, QStringLiteral("%1 lines are used by no question").arg(unused));
}

} // namespace

QList<Problem> checkDatabase(const RawDatabase &db)
{
    QList<Problem> out;
    // Looks at both files before giving up, so that two missing files give two errors. A missing
    // length file is left to checkTestLength(), which only notes it.
    for (const DatabaseFile *f : {&db.index, &db.texts})
        if (!f->present)
            out << problem(Error, 0, 0, f->name,
                           QStringLiteral("the file is missing: the program ends as soon as a test starts"),
                           QStringLiteral("файл не найден."));
    if (!db.index.present || !db.texts.present)
        return out;

    const questiondb::Index index = questiondb::parseIndex(db.index.bytes);
    const QList<Entry> entries = entriesOf(index);
    checkIndexSize(db.index, index, out);
    checkTestLength(db.length, db.index.name, int(entries.size()), out);

    const QStringList lines = cp1251::splitLines(db.texts.bytes);
    QList<LineUse> use(lines.size());
    // Every entry has to claim its lines before checkLines() runs, as that reads the finished
    // claims to name questions and add answer prefixes.
    for (int q = 0; q < entries.size(); ++q)
        checkEntry(entries.at(q), q + 1, db.texts.name, use, out);
    checkLines(lines, use, db.texts.name, out);
    return out;
}

// Relies on the order of the list: the first error wins, notes are passed over, and a list without
// errors gives nullopt.
std::optional<questiondb::Problem> refusal(const RawDatabase &db, const QList<Problem> &problems)
{
    for (const Problem &p : problems) {
        if (p.severity != Problem::Severity::Error)
            continue;
        // A problem with a line is one of the text file; the others name their file in `where`, or
        // are an entry of the index.
        QString file = db.index.name;
        // The line has to be tested first, because where then holds a description such as
        // "question text" and not a file name. An "index entry" problem matches neither test and
        // keeps the index name set above.
        if (p.line > 0)
            file = db.texts.name;
        else if (p.where == db.texts.name || p.where == db.length.name)
            file = p.where;
        return questiondb::Problem{file, p.reason};
    }
    return std::nullopt;
}

QuestionBank decodeDatabase(const RawDatabase &db, QList<Problem> *notes)
{
    QuestionBank bank;
    const QStringList lines = cp1251::splitLines(db.texts.bytes);
    // The bounds are tested in 64 bits before the cast to int, so a negative or huge position
    // gives an empty line.
    auto lineAt = [&](qint64 i) { return i >= 0 && i < lines.size() ? lines.at(int(i)) : QString(); };

    for (const Entry &e : entriesOf(questiondb::parseIndex(db.index.bytes))) {
        BankQuestion q;
        qint64 l = e.raw.firstLine;
        auto take = [&](int n) {
            BankItem item;
            for (int i = 0; i < n; ++i)
                item.lines << lineAt(l++);
            return item;
        };
        q.text = take(e.textLines());
        // Answers without a known line count are kept with no lines, so the bank has as many
        // answers as the header states.
        for (int a = 0; a < e.answers(); ++a)
            q.answers << take(e.raw.hasCounts && a < kMaxAnswers ? e.answerLines(a) : 0);
        bank.questions << q;
    }
    // An absent or empty length file leaves askedCount unset, which encodeDatabase() turns into no
    // length file.
    if (db.length.present && !db.length.bytes.isEmpty())
        bank.askedCount = quint8(db.length.bytes.at(0));

    if (notes) {
        // The source keeps what the test shows, not where it lies in the files:
        // say which files a build from it would not reproduce byte for byte.
        const DatabaseBytes rebuilt = encodeDatabase(bank);
        // Compares the stored bytes with the newly encoded ones. A file that was not present has
        // nothing to compare and gives no note.
        auto differs = [&](const DatabaseFile &f, const QByteArray &again, const QString &why) {
            if (f.present && f.bytes != again)
                *notes << problem(Note, 0, 0, f.name,
                                  QStringLiteral("a build from this source writes it anew: %1").arg(why));
        };
        differs(db.index, rebuilt.index,
                QStringLiteral("questions follow one another in the text file, unused bits cleared"));
        differs(db.texts, rebuilt.texts,
                QStringLiteral("only the lines the questions use, in question order, each ended by CR LF"));
        // The first byte is carried over unchanged, so a difference here can only come from
        // further bytes in the stored file.
        if (db.length.present && rebuilt.length)
            differs(db.length, *rebuilt.length, QStringLiteral("one byte only"));
        if (db.length.present && db.length.bytes.isEmpty())
            *notes << problem(Note, 0, 0, db.length.name,
                              QStringLiteral("the file is empty; the source has no @test-length"));
    }
    return bank;
}

} // namespace bank
