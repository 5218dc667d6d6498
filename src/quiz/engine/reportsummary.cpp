// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportsummary.h"

#include "base/codepage.h"
#include "base/filelookup.h"
#include "base/ioerror.h"
#include "base/safefile.h"
#include "coder/csvwriter.h"

#include "cp1251text.h"
#include "labrecord.h"
#include "report.h"
#include "reportlock.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>

namespace reportsummary
{

namespace
{

// The files are read in pieces of this size, so that a report of any size costs little memory.
constexpr qint64 kPiece = 1 << 20;

QByteArray encoded(const QString &text)
{
    return codepage::toWindows1251(text);
}

// The fixed texts of a record, as they stand in the file: a line is compared as bytes and only the
// few lines that are kept (date, group, name, the result) are decoded.
struct Patterns {
    QByteArray separator = QByteArray(68, '#');
    QByteArray groupPrefix = encoded(QStringLiteral("Учебная группа: "));
    QByteArray namePrefix = encoded(QStringLiteral("Фамилия, инициалы /или номер бригады/: "));
    QByteArray resultPrefix = encoded(QStringLiteral("Тест "));
    QByteArray questionPrefix = encoded(QStringLiteral("Вопрос №"));
    QByteArray answerPrefix = encoded(QStringLiteral("Дан ответ "));
    QByteArray correctPrefix = encoded(QStringLiteral("       Правильный ответ "));
    QByteArray labSeparator = encoded(QString(labrecord::kSeparatorLength, QChar(labrecord::kSeparatorChar)));
    QByteArray labWorkPrefix = encoded(labrecord::workPrefix());
    QByteArray labCodeWordPrefix = encoded(labrecord::codeWordPrefix());
    QByteArray labRightPrefix = encoded(labrecord::rightPrefix());
};

const Patterns &patterns()
{
    static const Patterns p;
    return p;
}

// The result message of a grading: passed or not, score, questions. Reports written before the
// message was spelt right say "Тест непройден!" and "0 балла из 1 возможных!"; they are read alike.
const QRegularExpression
    kResult(QStringLiteral("^(Тест успешно пройден с отметкой |Тест не ?пройден! Отметка )"
                           "(\\d+) (балл|баллов|балла) из (\\d+) (возможных|возможного)!$"));

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number of at most nine digits, the whole of `digits`; -1 for anything else.
int readNumber(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > 9)
        return -1;
    int n = 0;
    for (const char c : digits) {
        if (!isDigit(c))
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Digits from `at` on; returns where they end, `at` itself when there are none.
qsizetype skipDigits(QByteArrayView line, qsizetype at)
{
    while (at < line.size() && isDigit(line.at(at)))
        ++at;
    return at;
}

// "Вопрос №N" with exactly this number.
bool isQuestionLine(QByteArrayView line, int question)
{
    const QByteArray &prefix = patterns().questionPrefix;
    return line.startsWith(prefix) && line.sliced(prefix.size()) == QByteArray::number(question);
}

// "Дан ответ N       Правильный ответ M".
bool isAnswerLine(QByteArrayView line)
{
    const Patterns &p = patterns();
    if (!line.startsWith(p.answerPrefix))
        return false;
    const qsizetype given = p.answerPrefix.size();
    const qsizetype afterGiven = skipDigits(line, given);
    if (afterGiven == given || !line.sliced(afterGiven).startsWith(p.correctPrefix))
        return false;
    const qsizetype correct = afterGiven + p.correctPrefix.size();
    const qsizetype end = skipDigits(line, correct);
    return end > correct && end == line.size();
}

// "dd.MM.yyyy H:mm:ss" in local time, as the test window writes it; invalid for anything else.
QDateTime readWhen(QByteArrayView s)
{
    const auto number = [&s](qsizetype at, qsizetype length) {
        int n = 0;
        for (qsizetype i = at; i < at + length; ++i) {
            if (!isDigit(s.at(i)))
                return -1;
            n = n * 10 + (s.at(i) - '0');
        }
        return n;
    };
    if (s.size() < 18 || s.size() > 19 || s.at(2) != '.' || s.at(5) != '.' || s.at(10) != ' ')
        return {};
    const qsizetype hourDigits = s.size() - 17;
    const qsizetype minutes = 11 + hourDigits + 1;
    if (s.at(11 + hourDigits) != ':' || s.at(minutes + 2) != ':')
        return {};
    const QDate date(number(6, 4), number(3, 2), number(0, 2));
    const QTime time(number(11, hourDigits), number(minutes, 2), number(minutes + 3, 2));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

// Splits bytes into lines ended by CR LF, a lone CR or a lone LF, as cp1251::splitLines does, given
// piece by piece. A terminator at the very end does not start another (empty) line. A line past
// kLongestLine is handed on cut and marked too long.
class LineSplitter
{
public:
    using Sink = std::function<void(QByteArrayView line, bool tooLong)>;
    explicit LineSplitter(Sink sink) : m_sink(std::move(sink)) {}

    void feed(QByteArrayView piece)
    {
        qsizetype at = 0;
        const qsizetype size = piece.size();
        if (m_afterCr) {
            m_afterCr = false;
            if (size > 0 && piece.at(0) == '\n')
                at = 1;
        }
        const char *data = piece.data();
        // The next CR and LF, each looked up again only once passed, so that a file with one kind
        // of terminator is not searched for the other at every line.
        qsizetype nextCr = -1;
        qsizetype nextLf = -1;
        while (at < size) {
            if (nextCr < at)
                nextCr = find(data, at, size, '\r');
            if (nextLf < at)
                nextLf = find(data, at, size, '\n');
            const qsizetype end = std::min(nextCr, nextLf);
            if (end == size) {
                keep(piece.sliced(at));
                return;
            }
            if (m_partial.isEmpty() && !m_tooLong) {
                const QByteArrayView line = piece.sliced(at, end - at);
                m_sink(line.size() > kLongestLine ? line.first(kLongestLine) : line,
                       line.size() > kLongestLine);
            } else {
                keep(piece.sliced(at, end - at));
                m_sink(m_partial, m_tooLong);
                m_partial.clear();
                m_tooLong = false;
            }
            at = end + 1;
            if (data[end] == '\r') {
                if (at < size && data[at] == '\n')
                    ++at;
                else if (at == size)
                    m_afterCr = true;
            }
        }
    }

    void end()
    {
        if (!m_partial.isEmpty() || m_tooLong)
            m_sink(m_partial, m_tooLong);
        m_partial.clear();
        m_tooLong = false;
    }

private:
    static qsizetype find(const char *data, qsizetype from, qsizetype size, char c)
    {
        const void *found = std::memchr(data + from, c, size_t(size - from));
        return found ? static_cast<const char *>(found) - data : size;
    }

    void keep(QByteArrayView bytes)
    {
        const qsizetype room = kLongestLine - m_partial.size();
        if (bytes.size() > room) {
            m_partial.append(bytes.first(std::max<qsizetype>(room, 0)));
            m_tooLong = true;
        } else {
            m_partial.append(bytes);
        }
    }

    Sink m_sink;
    QByteArray m_partial;
    bool m_tooLong = false;
    bool m_afterCr = false;
};

// The records of one file, line by line: what stands outside a record, the opening lines of one,
// and the questions under a result line. A line that does not fit where it stands ends what was
// being read and is read again as if outside a record.
class RecordReader
{
public:
    RecordReader(Summary &summary, const QString &file)
        : m_summary(summary), m_file(file), m_firstAttempt(summary.attempts.size()),
          m_firstProblem(summary.problems.size())
    {
    }

    void line(QByteArrayView bytes, bool tooLong)
    {
        if (m_lineNumber < INT_MAX)
            ++m_lineNumber;
        const bool damaged = tooLong || std::memchr(bytes.data(), 0, size_t(bytes.size())) != nullptr;
        m_anyDamaged = m_anyDamaged || damaged;
        if (m_firstText == 0 && (damaged || !QByteArrayView(bytes).trimmed().isEmpty()))
            m_firstText = m_lineNumber;
        if (!m_state.take(*this, bytes, damaged))
            outside(bytes, damaged);
    }

    void end()
    {
        m_state.end(*this);
        flushRuns();
        // Not one record: the file is no report, whatever lines it holds, and is told as one
        // problem. An empty report is what an emptying leaves.
        if (!m_anyRecord && m_firstText > 0) {
            m_summary.problems.resize(m_firstProblem);
            m_summary.problems.append(
                {Problem::Kind::NotAReport, m_file, m_anyDamaged ? 0 : m_firstText, 0, QString()});
        }
    }

private:
    enum class Where { Outside, Opening, Question, QuestionTitle, QuestionText, Lab };

    // Where the reader stands and what it expects next.
    struct State {
        Where where = Where::Outside;
        int matched = 0;  // opening lines after the number signs
        int question = 0; // the question expected
        int asked = 0;
        int start = 0; // the line of the number signs, or of the result line
        QByteArray when;
        QByteArray group;
        QByteArray name; // of a lab record
        LabRecord lab;   // what a lab record's lines 8.. gave so far

        // Takes the line where it fits; false when it is to be read as outside a record.
        bool take(RecordReader &r, QByteArrayView line, bool damaged)
        {
            const Patterns &p = patterns();
            switch (where) {
            case Where::Outside:
                return false;
            case Where::Opening: {
                // Lines 2.. of the opening after the number signs: empty, date and time, empty,
                // group, name.
                const bool fits = !damaged && (matched == 0 || matched == 2 ? line.isEmpty()
                                               : matched == 1               ? line != p.separator
                                               : matched == 3               ? line.startsWith(p.groupPrefix)
                                                                            : line.startsWith(p.namePrefix));
                if (!fits) {
                    // What there is of the opening goes with the report of it, not as foreign lines.
                    r.problem(Problem::Kind::OpeningCutShort, start);
                    where = Where::Outside;
                    return false;
                }
                if (matched == 1)
                    when = line.toByteArray();
                else if (matched == 3)
                    group = line.sliced(p.groupPrefix.size()).toByteArray();
                if (++matched == 5) {
                    r.addAttempt(start, when, group, line.sliced(p.namePrefix.size()));
                    where = Where::Outside;
                }
                return true;
            }
            case Where::Lab:
                if (!damaged && takeLab(r, line))
                    return true;
                r.problem(Problem::Kind::OpeningCutShort, start);
                where = Where::Outside;
                return false;
            case Where::Question:
                if (!damaged && line.isEmpty()) {
                    where = Where::QuestionTitle;
                    return true;
                }
                break;
            case Where::QuestionTitle:
                if (!damaged && isQuestionLine(line, question)) {
                    where = Where::QuestionText;
                    return true;
                }
                break;
            case Where::QuestionText:
                if (damaged || line == p.separator)
                    break;
                if (isAnswerLine(line)) {
                    where = ++question > asked ? Where::Outside : Where::Question;
                    return true;
                }
                return true;
            }
            r.problem(Problem::Kind::BodyCutShort, start, question);
            where = Where::Outside;
            return false;
        }

        // Lines 2.. of a lab record after its equals signs: empty, date and time, empty, group, name,
        // then the work, the code word and the fields found right.
        bool takeLab(RecordReader &r, QByteArrayView line)
        {
            const Patterns &p = patterns();
            switch (matched) {
            case 0:
            case 2:
                if (!line.isEmpty())
                    return false;
                break;
            case 1:
                if (line == p.separator || line == p.labSeparator)
                    return false;
                when = line.toByteArray();
                break;
            case 3:
                if (!line.startsWith(p.groupPrefix))
                    return false;
                group = line.sliced(p.groupPrefix.size()).toByteArray();
                break;
            case 4:
                if (!line.startsWith(p.namePrefix))
                    return false;
                name = line.sliced(p.namePrefix.size()).toByteArray();
                break;
            case 5:
                if (!takeLabWork(r, line))
                    return false;
                break;
            case 6:
                if (!line.startsWith(p.labCodeWordPrefix))
                    return false;
                lab.codeWord = r.decode(line.sliced(p.labCodeWordPrefix.size()));
                break;
            case 7:
                if (!takeRightFields(line))
                    return false;
                r.addLab(start, when, group, name, lab);
                where = Where::Outside;
                return true;
            default:
                return false;
            }
            ++matched;
            return true;
        }

        // "вариант N, уровень L у.е."
        bool takeLabWork(RecordReader &r, QByteArrayView line)
        {
            const Patterns &p = patterns();
            if (!line.startsWith(p.labWorkPrefix))
                return false;
            const QString rest = r.decode(line.sliced(p.labWorkPrefix.size()));
            const qsizetype comma = rest.indexOf(labrecord::levelPrefix());
            if (comma < 0 || !rest.endsWith(labrecord::levelSuffix()))
                return false;
            lab.variant = readNumber(rest.first(comma).toLatin1());
            const qsizetype from = comma + labrecord::levelPrefix().size();
            lab.level = rest.mid(from, rest.size() - from - labrecord::levelSuffix().size());
            return lab.variant >= 0 && !lab.level.isEmpty();
        }

        // "K из M": the hand calculation's fields found right of those there are.
        bool takeRightFields(QByteArrayView line)
        {
            const Patterns &p = patterns();
            if (!line.startsWith(p.labRightPrefix))
                return false;
            const QByteArrayView rest = line.sliced(p.labRightPrefix.size());
            const QByteArray separator = encoded(labrecord::rightSeparator());
            const qsizetype at = rest.indexOf(separator);
            if (at < 0)
                return false;
            lab.right = readNumber(rest.first(at));
            lab.fields = readNumber(rest.sliced(at + separator.size()));
            return lab.right >= 0 && lab.fields >= 0 && lab.right <= lab.fields;
        }

        void end(RecordReader &r)
        {
            switch (where) {
            case Where::Outside:
                break;
            case Where::Lab:
                r.problem(Problem::Kind::OpeningCutShort, start);
                break;
            case Where::Opening:
                r.problem(Problem::Kind::OpeningCutShort, start);
                break;
            case Where::Question:
            case Where::QuestionTitle:
            case Where::QuestionText:
                r.problem(Problem::Kind::BodyCutShort, start, question);
                break;
            }
            where = Where::Outside;
        }
    };

    void outside(QByteArrayView line, bool damaged)
    {
        const Patterns &p = patterns();
        if (damaged) {
            flushRun(m_foreign, Problem::Kind::ForeignLines);
            extendRun(m_damaged);
            return;
        }
        if (line.isEmpty())
            return;
        if (line == p.separator || line == p.labSeparator) {
            flushRuns();
            m_anyRecord = true;
            // A lab record belongs to no test: the attempt a result line goes to stays the one it was
            // before it, as for a reader that knows no lab record.
            if (line == p.separator)
                m_current = -1;
            m_state.where = line == p.separator ? Where::Opening : Where::Lab;
            m_state.matched = 0;
            m_state.start = m_lineNumber;
            m_state.lab = LabRecord();
            return;
        }
        if (m_current >= 0 && line.startsWith(p.resultPrefix)) {
            const QRegularExpressionMatch result = kResult.match(decode(line));
            if (result.hasMatch()) {
                flushRuns();
                Attempt &attempt = m_summary.attempts[m_current];
                attempt.outcome = result.capturedView(1).startsWith(QStringLiteral("Тест успешно"))
                                      ? Outcome::Passed
                                      : Outcome::Failed;
                attempt.score = result.capturedView(2).toInt();
                attempt.asked = result.capturedView(4).toInt();
                if (attempt.asked > 0) {
                    m_state.where = Where::Question;
                    m_state.question = 1;
                    m_state.asked = attempt.asked;
                    m_state.start = m_lineNumber;
                }
                return;
            }
        }
        flushRun(m_damaged, Problem::Kind::DamagedLines);
        extendRun(m_foreign);
    }

    struct Run {
        int start = 0;
        int count = 0;
    };

    void extendRun(Run &run)
    {
        if (run.count == 0)
            run.start = m_lineNumber;
        ++run.count;
    }

    void flushRun(Run &run, Problem::Kind kind)
    {
        if (run.count > 0)
            problem(kind, run.start, run.count);
        run.count = 0;
    }

    void flushRuns()
    {
        flushRun(m_foreign, Problem::Kind::ForeignLines);
        flushRun(m_damaged, Problem::Kind::DamagedLines);
    }

    void problem(Problem::Kind kind, int line, int number = 0)
    {
        m_summary.problems.append({kind, m_file, line, number, QString()});
    }

    QString decode(QByteArrayView bytes) { return codepage::fromWindows1251(bytes); }

    void addAttempt(int line, const QByteArray &when, const QByteArray &group, QByteArrayView name)
    {
        Attempt attempt;
        attempt.file = m_file;
        attempt.line = line;
        attempt.when = decode(when);
        attempt.dateTime = readWhen(when);
        if (!attempt.dateTime.isValid())
            problem(Problem::Kind::BadDateTime, line + 2);
        attempt.group = decode(group);
        attempt.name = decode(name);
        m_current = int(m_summary.attempts.size());
        m_summary.attempts.append(attempt);
    }

    void addLab(int line, const QByteArray &when, const QByteArray &group, const QByteArray &name,
                LabRecord lab)
    {
        lab.file = m_file;
        lab.line = line;
        lab.when = decode(when);
        lab.dateTime = readWhen(when);
        if (!lab.dateTime.isValid())
            problem(Problem::Kind::BadDateTime, line + 2);
        lab.group = decode(group);
        lab.name = decode(name);
        m_summary.labs.append(lab);
    }

    Summary &m_summary;
    QString m_file;
    qsizetype m_firstAttempt;
    qsizetype m_firstProblem;
    State m_state;
    int m_lineNumber = 0;
    int m_current = -1;
    int m_firstText = 0;
    bool m_anyRecord = false;
    bool m_anyDamaged = false;
    Run m_foreign;
    Run m_damaged;
};

void unreadable(Summary &summary, const QString &path, const QString &reason)
{
    summary.problems.append({Problem::Kind::Unreadable, QDir::toNativeSeparators(path), 0, 0, reason});
}

// One file opened for reading and the size it had when opened.
struct Opened {
    QString path;
    std::unique_ptr<safefile::File> file;
    qint64 size = 0;
};

// Opens `path`; a failure is listed and gives nothing.
std::optional<Opened> openFile(Summary &summary, const QString &path)
{
    Opened opened{path, std::make_unique<safefile::File>(), 0};
    try {
        safefile::open(*opened.file, path, safefile::Mode::Read);
    } catch (const IoError &e) {
        unreadable(summary, path, e.reason());
        return std::nullopt;
    }
    opened.size = opened.file->size();
    return opened;
}

// Reads the first `size` bytes of an opened file: no more, since a copy may be appending.
void readOpened(Summary &summary, Opened &opened, qint64 &done, qint64 total, const Progress &progress)
{
    const QString file = QDir::toNativeSeparators(opened.path);
    RecordReader reader(summary, file);
    LineSplitter splitter([&reader](QByteArrayView line, bool tooLong) { reader.line(line, tooLong); });
    qint64 left = opened.size;
    QByteArray piece;
    while (left > 0) {
        piece.resize(qsizetype(std::min(left, kPiece)));
        const qint64 got = opened.file->read(piece.data(), piece.size());
        if (got < 0) {
            reader.end();
            unreadable(summary, opened.path, IoError(*opened.file).reason());
            return;
        }
        // Cut shorter meanwhile: what is gone cannot be read.
        if (got == 0)
            break;
        splitter.feed(QByteArrayView(piece.constData(), qsizetype(got)));
        left -= got;
        done += got;
        if (progress)
            progress(done, total);
    }
    splitter.end();
    reader.end();
}

// The report's lock of `dir` for a consistent reading: none where none can be made (nobody can
// write there either); when it cannot be had, the reading goes on without it and says so.
void takeReadingLock(std::optional<ReportLock> &lock, Summary &summary, const QString &dir,
                     LockWaiter *waiter)
{
    try {
        lock.emplace(dir, report::path(dir), ReportLock::Unlockable::Proceed, waiter);
    } catch (const LockWaitStopped &) {
        throw;
    } catch (const IoError &e) {
        unreadable(summary, e.fileName(), e.reason());
    }
}

// A report file of dir by its name in any letter case; one that is there but no regular file is
// still named, so that its opening tells why it is refused.
QString reportFileIn(const QString &dir, const char *name)
{
    const QString found = findFileNoCase(dir, QString::fromLatin1(name));
    if (!found.isEmpty())
        return found;
    const QString exact = QDir(dir).filePath(QString::fromLatin1(name));
    return safefile::exists(exact) ? exact : QString();
}

bool isReportName(const QString &name)
{
    return name.compare(QLatin1String(report::kFileName), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String(report::kArchiveFileName), Qt::CaseInsensitive) == 0;
}

// Whether the file was read already; if not, it is now counted as read.
bool readBefore(QStringList &read, const QString &path)
{
    const QFileInfo info(path);
    const QString key =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    if (read.contains(key))
        return true;
    read.append(key);
    return false;
}

// Oldest first by a key worked out once, those without a readable date last in the order read.
template <class Row> QList<Row> inTimeOrder(QList<Row> rows)
{
    QList<std::pair<qint64, qsizetype>> order;
    order.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        order.append(
            {rows.at(i).dateTime.isValid() ? rows.at(i).dateTime.toMSecsSinceEpoch() : LLONG_MAX, i});
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Row> sorted;
    sorted.reserve(rows.size());
    for (const auto &[key, index] : std::as_const(order))
        sorted.append(std::move(rows[index]));
    return sorted;
}

// A work may be handed in again; the teacher marks the last of each student.
QList<LabRecord> lastHandIns(QList<LabRecord> labs)
{
    QList<LabRecord> last;
    QHash<QString, qsizetype> byStudent;
    for (LabRecord &lab : inTimeOrder(std::move(labs))) {
        const QString key = lab.group + u'\n' + lab.name;
        const auto found = byStudent.constFind(key);
        if (found == byStudent.constEnd()) {
            byStudent.insert(key, last.size());
            last.append(std::move(lab));
            continue;
        }
        lab.submissions = last.at(*found).submissions + 1;
        last[*found] = std::move(lab);
    }
    return inTimeOrder(std::move(last));
}

} // namespace

void addReport(Summary &summary, const QString &file, const QByteArray &bytes)
{
    RecordReader reader(summary, file);
    LineSplitter splitter([&reader](QByteArrayView line, bool tooLong) { reader.line(line, tooLong); });
    splitter.feed(bytes);
    splitter.end();
    reader.end();
}

void addReport(Summary &summary, const QString &file, const QStringList &lines)
{
    addReport(summary, file, cp1251::joinLines(lines));
}

void addPath(Summary &summary, const QString &path, LockWaiter *waiter, const Progress &progress)
{
    if (!safefile::exists(path)) {
        summary.problems.append({Problem::Kind::Missing, path, 0, 0, QString()});
        return;
    }
    const QFileInfo info(path);
    std::vector<Opened> files;
    if (info.isDir()) {
        const QString archive = reportFileIn(path, report::kArchiveFileName);
        const QString current = reportFileIn(path, report::kFileName);
        if (archive.isEmpty() && current.isEmpty()) {
            summary.problems.append({Problem::Kind::NoReport, path, 0, 0, QString()});
            return;
        }
        // Both are opened and measured while no copy writes, the archive first: what an archiving
        // moves from the report to the archive is then in exactly one of the two.
        std::optional<ReportLock> lock;
        takeReadingLock(lock, summary, path, waiter);
        for (const QString &file : {archive, current})
            if (!file.isEmpty() && !readBefore(summary.readFiles, file))
                if (std::optional<Opened> opened = openFile(summary, file))
                    files.push_back(std::move(*opened));
    } else if (!readBefore(summary.readFiles, path)) {
        std::optional<ReportLock> lock;
        if (isReportName(info.fileName()))
            takeReadingLock(lock, summary, info.absolutePath(), waiter);
        if (std::optional<Opened> opened = openFile(summary, path))
            files.push_back(std::move(*opened));
    }
    qint64 total = 0;
    for (const Opened &opened : files)
        total += opened.size;
    qint64 done = 0;
    for (Opened &opened : files)
        readOpened(summary, opened, done, total, progress);
}

void finish(Summary &summary)
{
    // For every opening's text, the rows it stands for in the order read, and the first of them
    // still without a result.
    struct Rows {
        QList<qsizetype> rows;
        qsizetype firstUnfinished = 0;
    };
    QList<Attempt> joined;
    joined.reserve(summary.attempts.size());
    QHash<QString, Rows> byOpening;
    byOpening.reserve(summary.attempts.size());
    for (const Attempt &attempt : std::as_const(summary.attempts)) {
        const QString key = attempt.when + u'\n' + attempt.group + u'\n' + attempt.name;
        Rows &alike = byOpening[key];
        while (alike.firstUnfinished < alike.rows.size() &&
               joined.at(alike.rows.at(alike.firstUnfinished)).outcome != Outcome::Unfinished)
            ++alike.firstUnfinished;
        const bool graded = attempt.outcome != Outcome::Unfinished;
        // A result under a copy of an opening belongs to the first like opening still waiting for
        // one, or, when all have one, to the last (a grading again). A bare opening is another
        // attempt unless every like one is graded already: a copy left without its result.
        const bool anyUnfinished = alike.firstUnfinished < alike.rows.size();
        if (alike.rows.isEmpty() || (!graded && anyUnfinished)) {
            alike.rows.append(joined.size());
            joined.append(attempt);
        } else if (graded) {
            Attempt &first = joined[anyUnfinished ? alike.rows.at(alike.firstUnfinished) : alike.rows.last()];
            first.outcome = attempt.outcome;
            first.score = attempt.score;
            first.asked = attempt.asked;
        }
    }
    // Sorted by a key worked out once: comparing date and time values converts them at every step.
    QList<std::pair<qint64, qsizetype>> order;
    order.reserve(joined.size());
    for (qsizetype i = 0; i < joined.size(); ++i)
        order.append(
            {joined.at(i).dateTime.isValid() ? joined.at(i).dateTime.toMSecsSinceEpoch() : LLONG_MAX, i});
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Attempt> sorted;
    sorted.reserve(joined.size());
    for (const auto &[key, index] : std::as_const(order))
        sorted.append(std::move(joined[index]));
    summary.attempts = std::move(sorted);
    summary.labs = lastHandIns(std::move(summary.labs));
}

QByteArray labsCsv(const QList<LabRecord> &labs)
{
    if (labs.isEmpty())
        return {};
    QString text = QStringLiteral("\r\n");
    csv::Row header;
    for (const char *title : {"Дата и время сдачи", "Группа", "Фамилия, инициалы", "Вариант", "Уровень, у.е.",
                              "Кодовая комбинация", "Верно полей", "Всего полей", "Сдано раз"})
        header << csv::Cell::ofText(QString::fromUtf8(title));
    text += csv::line(header);
    for (const LabRecord &l : labs)
        text += csv::line({csv::Cell::ofText(l.when), csv::Cell::ofText(l.group), csv::Cell::ofText(l.name),
                           csv::Cell::ofNumber(QString::number(l.variant)), csv::Cell::ofNumber(l.level),
                           csv::Cell::ofText(l.codeWord), csv::Cell::ofNumber(QString::number(l.right)),
                           csv::Cell::ofNumber(QString::number(l.fields)),
                           csv::Cell::ofNumber(QString::number(l.submissions))});
    return text.toUtf8();
}

ReportText readReportText(const QString &dir, qint64 limit, LockWaiter *waiter)
{
    ReportText shown;
    Opened opened;
    {
        const ReportLock lock(dir, report::path(dir), ReportLock::Unlockable::Proceed, waiter);
        const QString path = reportFileIn(dir, report::kFileName);
        if (path.isEmpty())
            return shown;
        opened.path = path;
        opened.file = std::make_unique<safefile::File>();
        safefile::open(*opened.file, path, safefile::Mode::Read);
        opened.size = opened.file->size();
    }
    shown.exists = true;
    shown.size = opened.size;
    // A longer report is shown from a line's start within its last `limit` bytes: one byte
    // before them tells whether the first of them starts a line.
    const qint64 from = opened.size > limit ? opened.size - limit - 1 : 0;
    if (from > 0 && !opened.file->seek(from))
        throw IoError(*opened.file);
    QByteArray bytes(qsizetype(opened.size - from), Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const qint64 n = opened.file->read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            throw IoError(*opened.file);
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(qsizetype(got));
    if (from > 0) {
        qsizetype start = bytes.indexOf('\n');
        const qsizetype cr = bytes.indexOf('\r');
        if (cr >= 0 && (start < 0 || cr < start))
            start = cr + 1 < bytes.size() && bytes.at(cr + 1) == '\n' ? cr + 1 : cr;
        bytes.remove(0, start < 0 ? bytes.size() : start + 1);
    }
    shown.shown = bytes.size();
    shown.text = cp1251::splitLines(bytes).join(u'\n');
    return shown;
}

} // namespace reportsummary
