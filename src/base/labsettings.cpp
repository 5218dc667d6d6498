// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/labsettings.h"

#include "base/codepage.h"
#include "base/datalocations.h"
#include "base/filelookup.h"
#include "base/ioerror.h"
#include "base/safefile.h"
#include "coder/sampleentry.h"

#include <QDir>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>

namespace labsettings
{

namespace
{

using Problem = LabSettings::Problem;

enum class Section { None, About, Title, Literature, Teacher, Variants, Skipped };

// The text of the file, whatever a Windows editor saved it as: a byte order mark says UTF-8 or
// UTF-16; without one, a file that is valid UTF-8 is UTF-8 and any other is Windows-1251, which
// Notepad calls "ANSI" on a Russian system. Cyrillic in Windows-1251 is almost never valid UTF-8,
// so the one guess does not go wrong on a real file. Empty with a problem when it is no text.
QString decode(const QByteArray &bytes, QList<Problem> &problems)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless)(bytes.mid(2));
    if (bytes.contains('\0')) {
        // UTF-16 that lost its mark: the Latin letters of the keys have their zero byte always on
        // the same side.
        qsizetype even = 0;
        qsizetype odd = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\0')
                ++(i % 2 ? odd : even);
        if (bytes.size() % 2 == 0 && (even == 0 || odd == 0))
            return QStringDecoder(even == 0 ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                                  QStringDecoder::Flag::Stateless)(bytes);
        problems.append({0, QStringLiteral("это не текстовый файл (в нём есть нулевые байты); "
                                           "файл не прочитан")});
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return codepage::fromWindows1251(bytes);
}

// The lines of text, ended by LF, CR LF or a lone CR (an old Mac editor, or a file pieced together).
QList<QStringView> splitLines(const QString &text)
{
    QList<QStringView> lines;
    const QStringView all(text);
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i] != u'\n' && all[i] != u'\r')
            continue;
        lines.append(all.sliced(start, i - start));
        if (all[i] == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < all.size())
        lines.append(all.sliced(start));
    return lines;
}

// A name from the file as a message quotes it: short, and without characters that would break
// the box's lines.
QString shown(QStringView name)
{
    constexpr qsizetype kShown = 40;
    QString text;
    for (const QChar c : name.left(kShown))
        text += c.isPrint() ? c : QChar(u'?');
    if (name.size() > kShown)
        text += QStringLiteral("…");
    return text;
}

QString quoted(QStringView name)
{
    return QLatin1Char('"') + shown(name) + QLatin1Char('"');
}

// A key of the reading list is the entry's place in it: 1, 2, ... (at most three digits).
int literatureNumber(QStringView key)
{
    bool ok = false;
    const int n = key.toInt(&ok);
    return ok && n >= 1 && n <= 999 && key == QString::number(n) ? n : 0;
}

// A key of the variants is the variant's number, as the teacher hands it out: 1..99.
int variantNumber(QStringView key)
{
    bool ok = false;
    const int n = key.toInt(&ok);
    return ok && n >= 1 && n <= variants::kHighestNumber && key == QString::number(n) ? n : 0;
}

// Characters no name holds: control characters, what a decoder puts for bytes it could not read,
// and half of a UTF-16 pair, which the UTF-16 decoder lets through.
bool isUnreadable(QStringView value)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if ((c.category() == QChar::Other_Control && c != u'\t') || c == QChar::ReplacementCharacter ||
            c.isSurrogate())
            return true;
    }
    return false;
}

// The embeddings, overrides and isolates of bidirectional text: invisible, and one of them turns
// every letter after it backwards on the screen. No name of a department needs them.
bool isDirectionControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

class Parser
{
public:
    explicit Parser(LabSettings &settings) : m_settings(settings) {}

    void line(int lineNo, QStringView text)
    {
        m_line = lineNo;
        const QStringView line = text.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            return;
        if (line.startsWith(u'['))
            return sectionLine(line);
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return problem(QStringLiteral("строка не имеет вида \"ключ=значение\" и пропущена"));
        const QStringView key = line.left(equals).trimmed();
        const QStringView typed = line.sliced(equals + 1).trimmed();
        switch (m_section) {
        case Section::None:
            return problem(QStringLiteral("ключ %1 вне раздела пропущен: ключи пишутся под [about], "
                                          "[title], [literature], [teacher] или [variants]")
                               .arg(quoted(key)));
        case Section::Skipped:
            return; // told once, with the section
        default:
            break;
        }
        if (key.isEmpty())
            return problem(QStringLiteral("нет имени ключа перед \"=\", строка пропущена"));
        QString *field = fieldFor(key);
        const bool teacherKey =
            m_section == Section::Teacher && key.compare(u"key", Qt::CaseInsensitive) == 0;
        const bool numbered = m_section == Section::Literature || m_section == Section::Variants;
        if (!field && !teacherKey && !numbered)
            return problem(
                QStringLiteral("неизвестный ключ %1 в разделе [%2] пропущен").arg(quoted(key), m_name));
        m_teacherKeyTaken = m_teacherKeyTaken || teacherKey;
        const int number = m_section == Section::Literature ? literatureNumber(key)
                           : m_section == Section::Variants ? variantNumber(key)
                                                            : 0;
        if (m_section == Section::Variants && number == 0)
            return problem(QStringLiteral("неизвестный ключ %1 в разделе [variants] пропущен: ключами "
                                          "служат номера вариантов от 1 до %2")
                               .arg(quoted(key))
                               .arg(variants::kHighestNumber));
        if (!field && !teacherKey && number == 0)
            return problem(QStringLiteral("неизвестный ключ %1 в разделе [literature] пропущен: ключами "
                                          "служат номера пунктов 1, 2, 3...")
                               .arg(quoted(key)));
        const QString what = QStringLiteral("ключа %1 в разделе [%2]").arg(quoted(key), m_name);
        QString value;
        if (!takeValue(typed, what, value))
            return;
        noteRepeat(key, number);
        if (field)
            *field = value;
        else if (teacherKey)
            takeTeacherKey(value);
        else if (m_section == Section::Variants)
            takeVariant(number, value);
        else
            m_literature.insert(number, value);
    }

    // The value as typed, made safe to show: false (told) when it cannot be shown at all; the
    // direction controls removed and an over-long value cut, each told.
    bool takeValue(QStringView typed, const QString &what, QString &value)
    {
        value = valueOf(typed, what);
        if (isUnreadable(value)) {
            problem(QStringLiteral("значение %1 содержит нечитаемые или управляющие знаки и не "
                                   "взято")
                        .arg(what));
            return false;
        }
        if (std::any_of(value.cbegin(), value.cend(), isDirectionControl)) {
            value.removeIf(isDirectionControl);
            problem(QStringLiteral("значение %1 содержит знаки смены направления письма, которые "
                                   "переворачивают текст на экране: они убраны")
                        .arg(what));
        }
        if (value.size() > kMaxValueLength) {
            value.truncate(value.at(kMaxValueLength - 1).isHighSurrogate() ? kMaxValueLength - 1
                                                                           : kMaxValueLength);
            problem(QStringLiteral("значение %1 длиннее %2 знаков: взяты первые %2")
                        .arg(what)
                        .arg(kMaxValueLength));
        }
        return true;
    }

    // A key written again, most often to correct it: the last one counts, the earlier is named.
    void noteRepeat(QStringView key, int number)
    {
        const QString id = m_name + u'/' + (number ? QString::number(number) : key.toString().toLower());
        if (const auto earlier = m_taken.constFind(id); earlier != m_taken.cend())
            m_settings.problems.append(
                {earlier.value(), QStringLiteral("ключ %1 в разделе [%2] задан ещё раз в строке %3: взято "
                                                 "значение оттуда")
                                      .arg(quoted(key), m_name)
                                      .arg(m_line)});
        m_taken.insert(id, m_line);
    }

    void finish()
    {
        if (m_teacherLine > 0) {
            if (!m_teacherKeyTaken) {
                m_line = m_teacherLine;
                m_teacherFault = true;
                problem(
                    QStringLiteral("в разделе [teacher] нет ключа key= (его строку выводит \"ikmdb key\"): "
                                   "открыть работу и отчёт класса нельзя, пока он не задан"));
            }
            m_settings.teacher.state =
                m_teacherFault ? teacherkey::Setting::State::Malformed : teacherkey::Setting::State::Set;
            if (m_teacherFault)
                m_settings.teacher.key = {};
        }
        QList<int> numbers = m_literature.keys();
        std::sort(numbers.begin(), numbers.end());
        for (const int n : numbers)
            if (!m_literature.value(n).isEmpty())
                m_settings.literature.append(m_literature.value(n));
        QList<int> variantNumbers = m_variants.keys();
        std::sort(variantNumbers.begin(), variantNumbers.end());
        for (const int n : variantNumbers)
            m_settings.variants.append({n, m_variants.value(n)});
        std::stable_sort(m_settings.problems.begin(), m_settings.problems.end(),
                         [](const Problem &a, const Problem &b) { return a.line < b.line; });
    }

private:
    void problem(const QString &text)
    {
        m_settings.problems.append({m_line, text});
        // Whatever went wrong in the teacher's section, the teacher's actions stay closed rather
        // than open to everyone.
        m_teacherFault = m_teacherFault || m_section == Section::Teacher;
    }

    void takeTeacherKey(const QString &value)
    {
        QString why;
        if (const std::optional<teacherkey::Key> key = teacherkey::parse(value, &why)) {
            m_settings.teacher.key = *key;
            return;
        }
        problem(QStringLiteral("ключ преподавателя в разделе [teacher] не прочитан: %1; открыть работу и "
                               "отчёт класса нельзя, пока он не исправлен")
                    .arg(value.isEmpty() ? QStringLiteral("значение пустое") : why));
    }

    // The level is read as the lab reads a typed one and then taken as the lab's field shows it,
    // so the student codes by hand exactly the level the lab codes. A level the lab would not take
    // as typed leaves the variant out: a teacher's typing slip must not hand out another level.
    void takeVariant(int number, const QString &value)
    {
        // A later line of the same number replaces the earlier one, also when it is left out.
        m_variants.remove(number);
        const std::optional<double> typed = sampleentry::readLevel(value);
        if (!typed)
            return problem(QStringLiteral("уровень варианта %1 %2 не прочитан: он пишется, как отсчет "
                                          "в работе (например, -37,5 или 1,875e+02); вариант пропущен")
                               .arg(number)
                               .arg(quoted(value)));
        if (sampleentry::isFarOutOfRange(*typed))
            return problem(QStringLiteral("уровень варианта %1 (%2) больше %3 у.е. по абсолютному "
                                          "значению, такой работа не кодирует; вариант пропущен")
                               .arg(number)
                               .arg(shown(value))
                               .arg(sampleentry::kLargestTypedLevel));
        const QString shownLevel = sampleentry::normalisedText(*typed);
        const double level = sampleentry::readLevel(shownLevel).value_or(*typed);
        if (level != *typed)
            problem(QStringLiteral("уровень варианта %1 (%2) взят как %3 у.е.: работа берет отсчет с "
                                   "двумя знаками после запятой")
                        .arg(number)
                        .arg(shown(value), shownLevel));
        m_variants.insert(number, level);
    }

    void sectionLine(QStringView line)
    {
        const qsizetype close = line.indexOf(u']');
        if (close < 0) {
            m_section = Section::Skipped;
            return problem(QStringLiteral("нет закрывающей скобки \"]\" у названия раздела; ключи под ним "
                                          "пропущены"));
        }
        const QStringView name = line.sliced(1, close - 1).trimmed();
        m_name = name.toString().toLower();
        m_section = m_name == u"about"        ? Section::About
                    : m_name == u"title"      ? Section::Title
                    : m_name == u"literature" ? Section::Literature
                    : m_name == u"teacher"    ? Section::Teacher
                    : m_name == u"variants"   ? Section::Variants
                                              : Section::Skipped;
        if (m_section == Section::Teacher && m_teacherLine == 0)
            m_teacherLine = m_line;
        if (m_section == Section::Skipped)
            return problem(QStringLiteral("неизвестный раздел [%1] (известны [about], [title], [literature], "
                                          "[teacher] и [variants]); его ключи пропущены")
                               .arg(shown(name)));
        if (!line.sliced(close + 1).trimmed().isEmpty())
            problem(QStringLiteral("текст после \"]\" пропущен: примечание пишется отдельной строкой, "
                                   "начиная с \";\""));
    }

    QString *fieldFor(QStringView key)
    {
        const QString k = key.toString().toLower();
        if (m_section == Section::About) {
            if (k == u"developer")
                return &m_settings.developer;
            if (k == u"department")
                return &m_settings.department;
            if (k == u"institution")
                return &m_settings.institution;
            if (k == u"supervisor")
                return &m_settings.supervisor;
        } else if (m_section == Section::Title) {
            if (k == u"institution")
                return &m_settings.titleInstitution;
            if (k == u"department")
                return &m_settings.titleDepartment;
        }
        return nullptr;
    }

    // The value as typed. Only a value wholly in double quotes loses them, keeping its blanks; a
    // quote written \" inside it, as the settings files of earlier versions did, is a quote.
    // Everything else stays: a backslash of a Windows path, quotes inside a name, a ";".
    QString valueOf(QStringView typed, const QString &what)
    {
        if (typed.size() >= 2 && typed.startsWith(u'"') && typed.endsWith(u'"'))
            return typed.sliced(1, typed.size() - 2)
                .toString()
                .replace(QStringLiteral("\\\""), QStringLiteral("\""));
        if (typed.startsWith(u'"') && typed.count(u'"') == 1)
            problem(QStringLiteral("у значения %1 нет закрывающей кавычки: оно взято как написано, с "
                                   "кавычкой")
                        .arg(what));
        return typed.toString();
    }

    LabSettings &m_settings;
    Section m_section = Section::None;
    QString m_name; // of the section, in small letters
    int m_line = 0;
    QHash<QString, int> m_taken; // "section/key" → the line its value was taken from
    QHash<int, QString> m_literature;
    QHash<int, double> m_variants; // number → level in у.е.
    int m_teacherLine = 0;         // of the first [teacher], 0 without one
    bool m_teacherKeyTaken = false;
    bool m_teacherFault = false;
};

} // namespace

LabSettings parse(const QByteArray &bytes)
{
    LabSettings settings;
    const QString text = decode(bytes, settings.problems);
    Parser parser(settings);
    const QList<QStringView> lines = splitLines(text);
    for (int i = 0; i < lines.size(); ++i)
        parser.line(i + 1, lines.at(i));
    parser.finish();
    return settings;
}

LabSettings readFile(const QString &path)
{
    LabSettings settings;
    settings.filePath = path;
    // A dangling link is found too: it is no settings file, and the box says so.
    if (!safefile::exists(path))
        return settings;
    settings.found = true;
    const QString tooLong = QStringLiteral("файл больше %1 МБ, это не файл настроек; он не прочитан")
                                .arg(kMaxFileBytes / (1024 * 1024));
    QByteArray bytes;
    try {
        // The working folder is every student's: a FIFO or a device of this name must neither stop
        // the start nor be read for ever, and a link is not followed.
        bytes = safefile::readAll(path, kMaxFileBytes, tooLong);
    } catch (const IoError &error) {
        const QString why =
            error.reason() == tooLong ? tooLong : QStringLiteral("файл не читается: ") + error.reason();
        settings.problems.append({0, why + QStringLiteral("; взяты значения по умолчанию")});
        return settings;
    }
    LabSettings parsed = parse(bytes);
    parsed.filePath = path;
    parsed.found = true;
    return parsed;
}

LabSettings read(const QString &dir)
{
    const QString found = findFileNoCase(dir, QString::fromLatin1(kFileName));
    // Without a file of the name, the name is still tried: a folder called so is worth a word.
    return readFile(found.isEmpty() ? QDir(dir).filePath(QString::fromLatin1(kFileName)) : found);
}

const LabSettings &current()
{
    static const LabSettings settings = read(datalocations::settingsDir());
    return settings;
}

QString problemsMessage(const LabSettings &settings)
{
    if (settings.problems.isEmpty())
        return {};
    // At most this many lines are listed: a box taller than the screen helps nobody.
    constexpr int kShown = 8;
    QString text = QStringLiteral("В файле настроек \"%1\" есть ошибки:")
                       .arg(QDir::toNativeSeparators(settings.filePath));
    bool wholeFile = false;
    for (int i = 0; i < settings.problems.size(); ++i) {
        const LabSettings::Problem &p = settings.problems.at(i);
        wholeFile = wholeFile || p.line == 0;
        if (i < kShown)
            text += QStringLiteral("\n\r") +
                    (p.line > 0 ? QStringLiteral("строка %1: %2").arg(p.line).arg(p.text) : p.text);
    }
    if (settings.problems.size() > kShown)
        text += QStringLiteral("\n\r... и ещё %1").arg(settings.problems.size() - kShown);
    text += wholeFile ? QStringLiteral("\n\rВместо имён из файла программа показывает свои тексты.")
                      : QStringLiteral("\n\rОстальные строки файла учтены; где значение не взято, программа "
                                       "показывает свой текст.");
    return text;
}

} // namespace labsettings
