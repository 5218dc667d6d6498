// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/pagetexts.h"

#include "base/labsettings.h"

#include <QFile>

namespace pagetexts
{

// Returns an empty list when the resource can't be opened, but a list with one empty string when
// it opens and holds no text, since split() yields at least one part. The callers below pass
// either result on unchanged.
QStringList lines(const QString &name)
{
    QFile file(QStringLiteral(":/content/pages/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Just one line feed is removed, so blank lines stored at the end survive: "a\n\n" becomes
    // "a\n" and splits into "a" and "".
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

QString goalTabCaption(int tab)
{
    // The array is sized by kGoalTabs, and the check on return keeps other indices away from it.
    // An index outside 0..4 gives a null string.
    static const char *const captions[kGoalTabs] = {"Цель работы", "Контрольные вопросы", "Содержание отчета",
                                                    "Предварительный расчет", "Литература"};
    return tab >= 0 && tab < kGoalTabs ? QString::fromUtf8(captions[tab]) : QString();
}

QString goalWindowCaption(int tab)
{
    static const char *const captions[kGoalTabs] = {"Цель работы", "Контрольные вопросы",
                                                    "Содержание письменного отчета",
                                                    "Задание на предварительный расчет", "Список литературы"};
    return tab >= 0 && tab < kGoalTabs ? QString::fromUtf8(captions[tab]) : QString();
}

QStringList goalStartLines()
{
    return lines(QStringLiteral("goal-start"));
}

QStringList goalPage(int tab)
{
    // The last tab, index 4, has no text resource of its own here: its page is built from the list
    // in the settings, read again on each call. The other tabs map straight to goal-0 to goal-3.
    if (tab == kGoalTabs - 1)
        return literaturePage(labsettings::current().literature);
    if (tab < 0 || tab >= kGoalTabs)
        return {};
    return lines(QStringLiteral("goal-%1").arg(tab));
}

QStringList literaturePage(const QStringList &ownList)
{
    // A non-empty list replaces the whole page, the lecture course and the numbering included, so
    // its entries must carry their own numbers.
    if (!ownList.isEmpty())
        return ownList;
    // The lecture course takes number 1 in the same " n) " form that literatureText() writes, so
    // the built-in entries count on from 2; the six of them end at 7.
    QStringList page{QStringLiteral(" 1) Лекции по курсу \"Многоканальные системы передачи\".")};
    int number = 2;
    for (const LiteratureEntry &entry : literature())
        page << literatureText(number++, entry);
    return page;
}

const std::vector<LiteratureEntry> &literature()
{
    using E = LiteratureEntry;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order here sets the printed numbers.
    static const std::vector<LiteratureEntry> entries{
        {E::Volume,
         {},
         QStringLiteral("Аппаратура ИКМ-30."),
         QStringLiteral("М.: Радио и связь, 1983. - 185с.")},
        {E::Book,
         {},
         QStringLiteral("Импульсно-кодовая модуляция в многоканальной телефонной связи."),
         QStringLiteral("М.: Связь, 1973. - 336с.")},
        {E::Volume,
         {},
         QStringLiteral("Цифровые и аналоговые системы передачи."),
         QStringLiteral("М.: Радио и связь, 1995. - 232с.")},
        {E::Book,
         {},
         QStringLiteral("Цифровые системы передачи информации."),
         QStringLiteral("М.: Радио и связь, 1982. - 216с.")},
        {E::Book,
         {},
         QStringLiteral("Цифровые системы передачи."),
         QStringLiteral("М.: Радио и связь, 1988. - 272с.")},
        {E::Book,
         {},
         QStringLiteral("Системы многоканальной связи."),
         QStringLiteral("С.: Связь, 1980. - 440с.")},
    };
    return entries;
}

QString literatureText(int number, const LiteratureEntry &entry)
{
    // Where nobody knows who wrote or edited a book, the entry names nobody.
    const QString names = entry.names.join(QStringLiteral(", "));
    // Without names the body is the title alone; the test below keeps a stray space or a dangling
    // "Под ред." out of the line.
    QString body = entry.title;
    if (!names.isEmpty())
        body = entry.kind == LiteratureEntry::Book ? names + QLatin1Char(' ') + entry.title
                                                   : entry.title + QStringLiteral(" Под ред. ") + names;
    // Only the number goes through arg(); the body is appended afterwards, so a percent sign in a
    // title is never taken for a placeholder. Number 2 with the first entry gives " 2) Аппаратура
    // ИКМ-30. - М.: Радио и связь, 1983. - 185с."
    return QStringLiteral(" %1) ").arg(number) + body + QStringLiteral(" - ") + entry.publication;
}

QStringList theoryPage(int page)
{
    if (page < 0 || page > 2)
        return {};
    return lines(QStringLiteral("theory%1").arg(page));
}

QStringList howTo()
{
    return lines(QStringLiteral("howto"));
}

} // namespace pagetexts
