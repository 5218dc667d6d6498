#include "base/labsettings.h"

#include "base/datalocations.h"
#include "base/filelookup.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>

#include <algorithm>

namespace labsettings
{

namespace
{

const QStringList kAboutKeys{QStringLiteral("developer"), QStringLiteral("department"),
                             QStringLiteral("institution"), QStringLiteral("supervisor")};
const QStringList kTitleKeys{QStringLiteral("institution"), QStringLiteral("department")};
const QString kAbout = QStringLiteral("about");
const QString kTitle = QStringLiteral("title");
const QString kLiterature = QStringLiteral("literature");

// A key of the reading list is the entry's place in it: 1, 2, ... (at most three digits).
int literatureNumber(const QString &key)
{
    bool ok = false;
    const int n = key.toInt(&ok);
    return ok && n >= 1 && n <= 999 && key == QString::number(n) ? n : 0;
}

bool isKnown(const QString &section, const QString &key)
{
    if (section == kAbout)
        return kAboutKeys.contains(key);
    if (section == kTitle)
        return kTitleKeys.contains(key);
    if (section == kLiterature)
        return literatureNumber(key) > 0;
    return false;
}

// QSettings ends a value at a semicolon outside double quotes and keeps the rest as a comment: a
// department would lose the end of "М.; Л.: Связь" without a word.
bool hasBareSemicolon(const QString &value)
{
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\')
            ++i; // an escaped character, \" among them
        else if (value[i] == u'"')
            quoted = !quoted;
        else if (value[i] == u';' && !quoted)
            return true;
    }
    return false;
}

// Goes through the file line by line the way QSettings reads an INI file, to say where it
// cannot follow the file and which keys it would take without the program knowing them. Returns
// the keys ("section/key") whose values must not be taken.
QSet<QString> scan(const QByteArray &bytes, QList<LabSettings::Problem> &problems)
{
    QSet<QString> rejected;
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.first().startsWith("\xEF\xBB\xBF"))
        lines.first().remove(0, 3);
    QString section;
    bool sectionKnown = false;
    QSet<QString> unknownSections;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        auto problem = [&problems, lineNo](const QString &text) { problems.append({lineNo, text}); };
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString line = QString(utf8(lines.at(i))).trimmed();
        const bool notUtf8 = utf8.hasError();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) {
                // QSettings still opens a section of that name; none of its keys is taken.
                problem(QStringLiteral("нет закрывающей скобки \"]\" у названия раздела"));
                section = line.mid(1).trimmed();
                sectionKnown = false;
                unknownSections.insert(section);
                continue;
            }
            section = line.mid(1, line.size() - 2).trimmed();
            sectionKnown = section == kAbout || section == kTitle || section == kLiterature;
            if (!sectionKnown) {
                problem(QStringLiteral("неизвестный раздел [%1] (известны [about], [title] и [literature])")
                            .arg(section));
                unknownSections.insert(section);
            }
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            problem(QStringLiteral("строка не имеет вида \"ключ=значение\""));
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (!sectionKnown) {
            rejected.insert(section + u'/' + key);
            // Keys of an unknown section were reported with it.
            if (section.isEmpty() || !unknownSections.contains(section))
                problem(QStringLiteral("ключ \"%1\" вне раздела: ключи пишутся под [about], [title] "
                                       "или [literature]")
                            .arg(key));
            continue;
        }
        if (key.isEmpty()) {
            problem(QStringLiteral("нет имени ключа перед \"=\""));
            continue;
        }
        if (!isKnown(section, key)) {
            problem(section == kLiterature
                        ? QStringLiteral("неизвестный ключ \"%1\" в разделе [literature]: ключами служат "
                                         "номера пунктов 1, 2, 3...")
                              .arg(key)
                        : QStringLiteral("неизвестный ключ \"%1\" в разделе [%2]").arg(key, section));
            continue;
        }
        const QString fullKey = section + u'/' + key;
        if (notUtf8) {
            problem(QStringLiteral("строка записана не в кодировке UTF-8; значение \"%1\" не взято")
                        .arg(fullKey));
            rejected.insert(fullKey);
        } else if (hasBareSemicolon(value)) {
            problem(QStringLiteral("знак \";\" начинает примечание и обрезал бы значение \"%1\"; "
                                   "заключите значение в двойные кавычки")
                        .arg(fullKey));
            rejected.insert(fullKey);
        }
    }
    return rejected;
}

// An unquoted value with commas comes back from QSettings as a list, split at them.
QString text(const QSettings &ini, const QString &key, const QSet<QString> &rejected)
{
    if (rejected.contains(key))
        return {};
    const QVariant value = ini.value(key);
    // QSettings has taken the blanks off an unquoted value; a quoted one keeps them on purpose.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

} // namespace

LabSettings read(const QString &dir)
{
    LabSettings settings;
    settings.filePath = findFileNoCase(dir, QString::fromLatin1(kFileName));
    if (settings.filePath.isEmpty()) {
        settings.filePath = QDir(dir).filePath(QString::fromLatin1(kFileName));
        return settings;
    }
    settings.found = true;
    QFile file(settings.filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        settings.problems.append({0, QStringLiteral("файл не читается: %1").arg(file.errorString())});
        return settings;
    }
    const QSet<QString> rejected = scan(file.readAll(), settings.problems);

    const QSettings ini(settings.filePath, QSettings::IniFormat);
    if (ini.status() == QSettings::FormatError && settings.problems.isEmpty())
        settings.problems.append({0, QStringLiteral("файл не удалось разобрать как файл настроек")});
    settings.developer = text(ini, QStringLiteral("about/developer"), rejected);
    settings.department = text(ini, QStringLiteral("about/department"), rejected);
    settings.institution = text(ini, QStringLiteral("about/institution"), rejected);
    settings.supervisor = text(ini, QStringLiteral("about/supervisor"), rejected);
    settings.titleInstitution = text(ini, QStringLiteral("title/institution"), rejected);
    settings.titleDepartment = text(ini, QStringLiteral("title/department"), rejected);

    QList<int> numbers;
    const QString prefix = kLiterature + u'/';
    for (const QString &key : ini.allKeys())
        if (key.startsWith(prefix))
            if (const int n = literatureNumber(key.mid(prefix.size())))
                numbers.append(n);
    std::sort(numbers.begin(), numbers.end());
    for (const int n : numbers) {
        const QString entry = text(ini, kLiterature + u'/' + QString::number(n), rejected);
        if (!entry.isEmpty())
            settings.literature.append(entry);
    }
    return settings;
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
    for (int i = 0; i < settings.problems.size() && i < kShown; ++i) {
        const LabSettings::Problem &p = settings.problems.at(i);
        text += QStringLiteral("\n\r") +
                (p.line > 0 ? QStringLiteral("строка %1: %2").arg(p.line).arg(p.text) : p.text);
    }
    if (settings.problems.size() > kShown)
        text += QStringLiteral("\n\r... и ещё %1").arg(settings.problems.size() - kShown);
    text += QStringLiteral("\n\rЭти строки не учтены: вместо них взяты значения по умолчанию.");
    return text;
}

} // namespace labsettings
