/*
 * Reads reports back into a Summary of attempts and problems. A path goes through addPath() and
 * addFile() to addReport(), where a FileReader walks the lines once: an opening appends an
 * attempt, and a result line below it fills that attempt in. Damage is recorded as a problem and
 * reading goes on, so one bad entry does not hide the rest. finish() belongs after the last add,
 * because it joins repeated openings across files and then sorts.
 */
#include "reportsummary.h"
#include "base/filelookup.h"

#include "cp1251text.h"
#include "report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace reportsummary
{

namespace
{

// Both prefixes must match report::openingLines() to the trailing space: they identify the line
// and are then cut off by length.
const QString kGroupPrefix = QStringLiteral("Учебная группа: ");
const QString kNamePrefix = QStringLiteral("Фамилия, инициалы /или номер бригады/: ");

// The result message of a grading: passed or not, score, questions. Reports written before the
// message was spelt right say "Тест непройден!" and "0 балла из 1 возможных!"; they are read alike.
const QRegularExpression
    kResult(QStringLiteral("^(Тест успешно пройден с отметкой |Тест не ?пройден! Отметка )"
                           "(\\d+) (балл|баллов|балла) из (\\d+) (возможных|возможного)!$"));
const QRegularExpression kAnswer(QStringLiteral("^Дан ответ \\d+       Правильный ответ \\d+$"));

// Keeps references to the summary and the lines, so both must outlive the reader; addReport() uses
// it up within one statement.
class FileReader
{
public:
    FileReader(Summary &summary, const QString &file, const QStringList &lines)
        : m_summary(summary), m_file(file), m_lines(lines)
    {
    }

    void read()
    {
        const QString separator(68, u'#');
        if (!m_lines.contains(separator)) {
            const auto text = std::find_if(m_lines.begin(), m_lines.end(),
                                           [](const QString &line) { return !line.trimmed().isEmpty(); });
            // An empty report is what an emptying past the size limit leaves.
            if (text != m_lines.end())
                problem(Problem::Kind::NotAReport, int(text - m_lines.begin()) + 1);
            return;
        }
        int i = 0;
        while (i < m_lines.size()) {
            const QString &line = m_lines.at(i);
            if (line == separator) {
                flushForeign();
                i = readOpening(i);
            } else if (line.isEmpty()) {
                ++i;
            } else if (const QRegularExpressionMatch result = kResult.match(line);
                       result.hasMatch() && m_current >= 0) {
                flushForeign();
                // The attempt stays current after its result, so a second result under the same
                // opening overwrites the first.
                Attempt &attempt = m_summary.attempts[m_current];
                attempt.outcome = result.captured(1).startsWith(QStringLiteral("Тест успешно"))
                                      ? Outcome::Passed
                                      : Outcome::Failed;
                attempt.score = result.captured(2).toInt();
                attempt.asked = result.captured(4).toInt();
                i = readBody(i, attempt.asked);
            } else {
                if (m_foreignCount == 0)
                    m_foreignStart = i;
                ++m_foreignCount;
                ++i;
            }
        }
        flushForeign();
    }

private:
    void problem(Problem::Kind kind, int line, int number = 0)
    {
        m_summary.problems.append({kind, m_file, line, number, QString()});
    }

    void flushForeign()
    {
        if (m_foreignCount > 0)
            problem(Problem::Kind::ForeignLines, m_foreignStart + 1, m_foreignCount);
        m_foreignCount = 0;
    }

    // The record's lines from its row of number signs at i; returns where reading goes on.
    int readOpening(int i)
    {
        // Cleared before the opening is checked: should it prove cut short, a result further down
        // counts as foreign instead of going to the previous student.
        m_current = -1;
        const QString separator(68, u'#');
        const auto at = [this](int k) { return k < m_lines.size() ? m_lines.at(k) : QString(); };
        // Lines 2.. of the opening after the number signs: empty, date and time, empty, group, name.
        int matched = 0;
        while (matched < 5 && i + 1 + matched < m_lines.size()) {
            const QString &line = m_lines.at(i + 1 + matched);
            // Any text but a separator passes as the date, so a garbled date costs only a
            // BadDateTime problem and the attempt is kept. A separator there already starts the
            // next entry.
            const bool fits = matched == 0 || matched == 2 ? line.isEmpty()
                              : matched == 1               ? line != separator
                              : matched == 3               ? line.startsWith(kGroupPrefix)
                                                           : line.startsWith(kNamePrefix);
            if (!fits)
                break;
            ++matched;
        }
        if (matched < 5) {
            // What there is of the opening goes with the report of it, not as foreign lines.
            problem(Problem::Kind::OpeningCutShort, i + 1);
            // Goes on at the first line that did not fit. With i = 10 and two lines matched that
            // is index 13, which may itself be a separator opening a new entry.
            return i + 1 + matched;
        }
        Attempt attempt;
        attempt.file = m_file;
        attempt.line = i + 1;
        attempt.when = at(i + 2);
        attempt.dateTime = QDateTime::fromString(attempt.when, QStringLiteral("dd.MM.yyyy H:mm:ss"));
        if (!attempt.dateTime.isValid())
            problem(Problem::Kind::BadDateTime, i + 3);
        attempt.group = at(i + 4).mid(kGroupPrefix.size());
        attempt.name = at(i + 5).mid(kNamePrefix.size());
        m_current = int(m_summary.attempts.size());
        m_summary.attempts.append(attempt);
        // The separator and the five lines after it are consumed.
        return i + 6;
    }

    // The questions of a grading whose result line is at i; returns the line after them, or the
    // line where they broke off.
    int readBody(int i, int asked)
    {
        const QString separator(68, u'#');
        int k = i + 1;
        for (int question = 1; question <= asked; ++question) {
            const bool opens = k + 1 < m_lines.size() && m_lines.at(k).isEmpty() &&
                               m_lines.at(k + 1) == QStringLiteral("Вопрос №%1").arg(question);
            if (!opens) {
                problem(Problem::Kind::BodyCutShort, i + 1, question);
                // The break is reported at the result line with the number of the missing
                // question; the caller then judges the lines from k on as usual.
                return k;
            }
            int j = k + 2;
            // Question text is free and may hold empty lines, so only an answer line ends it.
            // Stopping at a separator keeps a torn body from swallowing the next entry.
            while (j < m_lines.size() && m_lines.at(j) != separator &&
                   !kAnswer.match(m_lines.at(j)).hasMatch())
                ++j;
            if (j >= m_lines.size() || m_lines.at(j) == separator) {
                problem(Problem::Kind::BodyCutShort, i + 1, question);
                return j;
            }
            k = j + 1;
        }
        return k;
    }

    Summary &m_summary;
    QString m_file;
    const QStringList &m_lines;
    // Index into m_summary.attempts, or -1 while no whole opening stands above; an index stays
    // good as the list grows.
    int m_current = -1;
    int m_foreignStart = 0;
    int m_foreignCount = 0;
};

void addFile(Summary &summary, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        summary.problems.append({Problem::Kind::Unreadable, path, 0, 0, file.errorString()});
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        summary.problems.append({Problem::Kind::Unreadable, path, 0, 0, file.errorString()});
        return;
    }
    // A NUL never stands in text the program wrote: a binary file is no report.
    if (bytes.contains('\0')) {
        summary.problems.append({Problem::Kind::NotAReport, path, 0, 0, QString()});
        return;
    }
    addReport(summary, path, cp1251::splitLines(bytes));
}

} // namespace

void addReport(Summary &summary, const QString &file, const QStringList &lines)
{
    FileReader(summary, file, lines).read();
}

void addPath(Summary &summary, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        summary.problems.append({Problem::Kind::Missing, path, 0, 0, QString()});
        return;
    }
    if (!info.isDir()) {
        addFile(summary, path);
        return;
    }
    bool any = false;
    // The archive goes first because its records are older: finish() lets a later result replace
    // an earlier one, and so depends on this order.
    for (const char *name : {report::kArchiveFileName, report::kFileName}) {
        const QString file = findFileNoCase(path, QString::fromLatin1(name));
        if (!file.isEmpty()) {
            any = true;
            addFile(summary, QDir::toNativeSeparators(file));
        }
    }
    if (!any)
        summary.problems.append({Problem::Kind::NoReport, path, 0, 0, QString()});
}

void finish(Summary &summary)
{
    QList<Attempt> joined;
    QHash<QString, qsizetype> byKey;
    for (const Attempt &attempt : std::as_const(summary.attempts)) {
        // The file is not part of the key, so an opening moved to the archive meets its repetition
        // in the report. The newlines keep group "1", name "23" apart from group "12", name "3".
        const QString key = attempt.when + u'\n' + attempt.group + u'\n' + attempt.name;
        const auto found = byKey.constFind(key);
        if (found == byKey.constEnd()) {
            byKey.insert(key, joined.size());
            joined.append(attempt);
        } else if (attempt.outcome != Outcome::Unfinished) {
            // File and line stay those of the first opening; only the result is taken over. A
            // repeated opening without a result adds nothing and is dropped.
            Attempt &first = joined[*found];
            first.outcome = attempt.outcome;
            first.score = attempt.score;
            first.asked = attempt.asked;
        }
    }
    std::stable_sort(joined.begin(), joined.end(), [](const Attempt &a, const Attempt &b) {
        // Attempts without a valid date go last, and the stable sort leaves them, like those of
        // equal time, in reading order.
        if (a.dateTime.isValid() != b.dateTime.isValid())
            return a.dateTime.isValid();
        return a.dateTime.isValid() && a.dateTime < b.dateTime;
    });
    summary.attempts = joined;
}

} // namespace reportsummary
