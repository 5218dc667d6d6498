// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"

#include "pages/pagetexts.h"

#include <QRegularExpression>
#include <QTest>

namespace
{

// The 13-segment law from its table: segment n covers [lower[n], lower[n + 1]) у.е. in 16 equal
// steps. A positive sample codes as 1, the segment's three bits, then its level's four bits.
struct Coded {
    // Kept as text with its leading zeros, so the test can look for it in a page's line as it
    // stands.
    QString word;
    // Lower edge of the sample's segment, the first threshold of the weighing: 128 for a sample of
    // 171.
    int mainReference = 0;
    // Width of one level inside that segment, in the same units as the sample: 8 for 171.
    int step = 0;
    int reference = 0; // lower edge of the sample's level
};

// Takes samples from 0 to 2047 only; there is no branch for a negative or overloaded one. For 171
// the segment is 4, the level (171 - 128) / 8 = 5, the word 1 100 0101 and the reference 128 + 5 *
// 8 = 168. It calls nothing from pagetexts, so agreement with the page is a real check and not the
// program compared with itself.
Coded codeByTheLaw(int sample)
{
    // Segment 7 ends at the ninth entry, 2048, which is why there is one edge more than there are
    // steps.
    const int lower[] = {0, 16, 32, 64, 128, 256, 512, 1024, 2048};
    // Each step is a sixteenth of its segment's width, (256 - 128) / 16 = 8 for segment 4. The two
    // lowest segments are equally wide and share step 1, so steps double only from segment 2 on. A
    // change to one table needs the same change in the other.
    const int steps[] = {1, 1, 2, 4, 8, 16, 32, 64};
    int segment = 7;
    // The search goes from the top down and stops at the first lower edge not above the sample, so
    // an edge belongs to the segment it opens: 128 falls in segment 4, 127 in segment 3. The zero
    // at the bottom of the table ends the loop for the smallest samples.
    while (sample < lower[segment])
        --segment;
    // Integer division drops the remainder, so a sample is rounded down to its level's lower edge:
    // 43 / 8 gives 5. Below 2048 the result stays within 0 to 15 and fits the four bits.
    const int level = (sample - lower[segment]) / steps[segment];
    Coded coded;
    // The leading 1 is the sign bit, written as a literal. Both numbers are printed in base 2 and
    // padded with zeros to three and four digits; without the padding level 5 would give 101 and a
    // word one digit short.
    coded.word =
        QStringLiteral("1%1%2").arg(segment, 3, 2, QLatin1Char('0')).arg(level, 4, 2, QLatin1Char('0'));
    coded.mainReference = lower[segment];
    coded.step = steps[segment];
    coded.reference = lower[segment] + level * steps[segment];
    return coded;
}

} // namespace

// The reading matter as stored: the theory pages line by line (the pictures stand over their blank
// lines, so a line too many or too few moves every picture off its gap), the how-to text byte for
// byte, and the goal pages paragraph by paragraph.
class PageTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this function first and then calls theoryLineCount once for each row. Pages are
    // counted from 0, as the tabs are.
    void theoryLineCount_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("lines");
        QTest::newRow("non-uniform quantisation") << 0 << 56;
        QTest::newRow("non-linear coding") << 1 << 95;
        QTest::newRow("coder of the system") << 2 << 132;
    }
    // The exact count matters beside the quoted lines below: those would not notice a line added
    // after the last one quoted.
    void theoryLineCount()
    {
        QFETCH(int, page);
        QFETCH(int, lines);
        QCOMPARE(pagetexts::theoryPage(page).size(), lines);
    }

    // Lines are numbered from 0 here, so the last line of the 95-line page is 94. The quotes are
    // spread from the first line to the last, so that a line lost or added in between shifts at
    // least the later ones and the failing rows show roughly where.
    void theoryQuotedLine_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("how"); // "is", "starts", "ends", "has"
        QTest::addColumn<QString>("text");
        // The texts are Cyrillic and must be decoded as UTF-8, while the mode word is plain ASCII.
        const auto row = [](const char *name, int page, int line, const char *how, const char *text) {
            QTest::newRow(name) << page << line << QString::fromLatin1(how) << QString::fromUtf8(text);
        };
        // The space at the end belongs to the stored line; the mode "is" compares it too.
        row("0: opening", 0, 0, "is",
            "     В системах с ИКМ применяется нелинейное кодирование, основу которого ");
        row("0: noise power lead-in", 0, 8, "ends", "определяется выражением");
        row("0: 26 dB", 0, 15, "has", "26дБ");
        row("0: 54-66 dB", 0, 17, "has", "54 – 66 дБ");
        row("0: 2000 levels", 0, 19, "has", "около 2000 уровней");
        row("0: 11 bits", 0, 20, "has", "11 разрядам двоичного кода");
        row("0: 13 segments", 0, 51, "has", "(характеристика типа А-87,6/13)");
        row("0: figures", 0, 55, "is",
            "характеристики кодера и декодера показаны на рис.1 и рис.2 соответственно.");
        row("1: opening", 1, 0, "is",
            "     В цифровых системах передачи ИКМ-30 применяется 8-разрядное нелинейное ");
        row("1: three stages", 1, 8, "is", "     Кодирование АИМ отсчета осуществляется в три этапа:");
        row("1: stage 1", 1, 9, "is", "1 этап  —  определение полярности АИМ отсчета;");
        row("1: stage 2", 1, 10, "is", "2 этап  —  определение номера сегмента, в который попал АИМ отсчет;");
        row("1: stage 3", 1, 11, "is",
            "3 этап  —  определение уровня квантования внутри сегмента, которого достиг АИМ ");
        row("1: first reference", 1, 22, "has", "128 у.е.");
        row("1: tree lead-in", 1, 27, "ends", "следующего графического алгоритма: ");
        row("1: weighing", 1, 62, "has", "Uэ.с.=Uо.э.+Uд.э.");
        row("1: example heading", 1, 82, "is", "             Пример кодирования отсчета:");
        // This row and the four after it quote the worked example, whose numbers
        // theoryExampleAgreesWithCoder recomputes. A new sample value means changing both places.
        row("1: example sample", 1, 83, "has", "Задан АИМ отсчет Uо.=171 усл.ед.");
        row("1: example segment", 1, 85, "has", "Uо.э.=128 усл.ед.");
        row("1: example step", 1, 86, "has", "шаг квантования равен 8 усл.ед.");
        row("1: code word", 1, 93, "is", "     Сформированная кодовая комбинация: 11000101.");
        row("1: last line", 1, 94, "is", "Этой кодовой комбинации соответствует уровень эталонного сигнала");
        row("2: opening", 2, 0, "is",
            "     Структурная схема кодера СП ИКМ-30 представлена на следующем рисунке:");
        row("2: characteristic", 2, 27, "has", "А87,6/13");
        row("2: 32 channels", 2, 31, "has", "32-х каналов");
        row("2: list first", 2, 36, "is", "ЦР — цифровой регистр;");
        row("2: list last", 2, 44, "is", "Ф — формирующее устройство.");
        row("2: zero correction", 2, 56, "has", "КИ0 и КИ16");
        row("2: coding process", 2, 85, "is", "     Рассмотрим процесс кодирования отсчета.");
        // The three times share one period T: 1.46 / 3, 2.44 / 5 and 1.95 / 4 all come to about
        // 0.488 microseconds, the period of 2048 kHz, which is half the double clock quoted a few
        // rows below.
        row("2: setting time", 2, 88, "has", "t0=3T=1,46 мкс");
        row("2: holding time", 2, 90, "has", "tхр=5T=2,44 мкс");
        row("2: coding time", 2, 92, "has", "tкод=4T=1,95 мкс");
        row("2: double clock", 2, 95, "has", "(2fт=4096 кГц)");
        row("2: positive example", 2, 120, "has", "если АИМ отсчет 200 у.е. подать на вход b");
        row("2: negative example", 2, 123, "has", "отсчет -200 у.е. и его подают на вход b");
        row("2: last line", 2, 131, "is", "наоборот).");
    }
    void theoryQuotedLine()
    {
        QFETCH(int, page);
        QFETCH(int, line);
        QFETCH(QString, how);
        QFETCH(QString, text);
        // value() returns an empty string past the end of the list, so a page that is too short
        // fails the comparison instead of stopping the program on a bad index.
        const QString stored = pagetexts::theoryPage(page).value(line);
        // The last branch takes every other mode word, so a misspelt one in a row would be checked
        // as "has".
        const bool ok = how == QLatin1String("is")       ? stored == text
                        : how == QLatin1String("starts") ? stored.startsWith(text)
                        : how == QLatin1String("ends")   ? stored.endsWith(text)
                                                         : stored.contains(text);
        // QVERIFY alone would report only that ok was false; this prints the line actually stored,
        // without quotes or escapes.
        if (!ok)
            qWarning().noquote() << "line" << line << "reads" << stored;
        QVERIFY(ok);
    }

    // Each picture that stands inside the text covers a run of blank lines; the lines around the
    // run carry text, so the picture neither hides a sentence nor floats in a wider hole.
    void theoryGap_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("0: picture 1") << 0 << 9 << 11;
        QTest::newRow("0: picture 2") << 0 << 31 << 37;
        QTest::newRow("0: picture 3") << 0 << 42 << 48;
        QTest::newRow("1: picture 6") << 1 << 28 << 51;
        QTest::newRow("1: picture 7") << 1 << 56 << 60;
        QTest::newRow("1: picture 8") << 1 << 65 << 81;
        QTest::newRow("1: picture 9") << 1 << 90 << 92;
        QTest::newRow("2: picture 11") << 2 << 1 << 23;
    }
    void theoryGap()
    {
        QFETCH(int, page);
        QFETCH(int, first);
        QFETCH(int, last);
        const QStringList lines = pagetexts::theoryPage(page);
        QVERIFY(!lines.value(first - 1).trimmed().isEmpty());
        // The default "missing" is not empty on purpose: with the plain default a line past the
        // end would pass as a blank one.
        for (int i = first; i <= last; ++i)
            QVERIFY2(lines.value(i, QStringLiteral("missing")).isEmpty(), qPrintable(QString::number(i)));
        // Here the empty default is wanted, since a gap running to the end of the page then fails.
        QVERIFY(!lines.value(last + 1).trimmed().isEmpty());
    }

    // No blank lines outside the gaps, and no stray characters that would show as boxes.
    void theoryOnlyGapsAreBlank()
    {
        const int blanks[3] = {3 + 7 + 7, 24 + 5 + 17 + 3, 23};
        for (int page = 0; page < 3; ++page) {
            const QStringList lines = pagetexts::theoryPage(page);
            int count = 0;
            for (const QString &line : lines) {
                count += line.isEmpty() ? 1 : 0;
                // A line of spaces alone looks blank on the screen but is not counted as empty, so
                // it is refused outright.
                QVERIFY2(line.isEmpty() || !line.trimmed().isEmpty(), qPrintable(line));
                QVERIFY(!line.contains(QLatin1Char('\t')) && !line.contains(QLatin1Char('\r')));
            }
            // theoryGap has every line of the gaps empty, so an equal total leaves no room for an
            // empty line elsewhere.
            QCOMPARE(count, blanks[page]);
        }
    }

    // The worked example must agree with the 13-segment law: the page's code word and reference
    // signal for 171 у.е. are those of an independent coder written from the law's table.
    void theoryExampleAgreesWithCoder()
    {
        const Coded coded = codeByTheLaw(171);
        const QStringList page = pagetexts::theoryPage(1);
        // The test's own coder is first held to a written value, so an error in its tables shows
        // here and not as a fault of the page.
        QCOMPARE(coded.word, QStringLiteral("11000101"));
        QVERIFY(page.value(93).contains(coded.word));
        QCOMPARE(coded.reference, 168);
        QVERIFY(page.value(85).contains(QStringLiteral("Uо.э.=%1 усл.ед.").arg(coded.mainReference)));
        QVERIFY(page.value(86).contains(QStringLiteral("шаг квантования равен %1 усл.ед.").arg(coded.step)));
    }

    // Lines are numbered from 1 here, unlike the theory rows; howToLine subtracts the one again.
    void howToLine_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        const char *const lines[] = {
            "     Если Ваш компьютер имеет такое устройство ввода, как мышь, то управление ",
            "программой осуществляется наиболее просто. Вам достаточно наводить курсор ",
            "мышки на интересующие Вас разделы (кнопки, закладки, окна) и нажимать левую ",
            "кнопку мышки. Так легко и просто можно осуществлять выбор того или иного ",
            "раздела.",
            "     Если на Вашем компьютере отсутствует манипулятор мышь, тогда можно ",
            "управлять программой, используя клавиатуру. Для выбора интересующего Вас ",
            "раздела необходимо выделить соответствующий элемент управления на экране и ",
            "затем нажать клавишу \"Enter\". В настоящем разделе имеется только одна кнопка \u2013 ",
            "\"Выход\", и она всегда выделена (на ней есть пунктирный прямоугольник).",
            "     Переход (выделение) от одного элемента управления к другому осуществляется ",
            "нажатием клавиши \"Tab\" или комбинации клавиш \"Tab\" + \"Shift\" (при этом переход ",
            "осуществляется в обратном направлении).",
            "     Кроме того, каждый элемент управления имеет быстрый доступ. Для быстрого ",
            "выбора нужного раздела достаточно нажать комбинацию клавиш \"Alt\" и букву, ",
            "которая подчеркнута в названии раздела. Например, для быстрого выхода из ",
            "настоящего раздела достаточно нажать комбинацию клавиш \"Alt\" + \"\u0412\".",
        };
        int n = 1;
        for (const char *line : lines) {
            QTest::newRow(qPrintable(QStringLiteral("line %1").arg(n))) << n << QString::fromUtf8(line);
            ++n;
        }
    }
    void howToLine()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QStringList lines = pagetexts::howTo();
        // Repeated for every row, this also catches lines added after the last one listed.
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.value(line - 1), text);
    }

    // An empty last text means the last paragraph is not compared: the goal has a single
    // paragraph, already checked as the first, and the end of the literature is covered by
    // literatureEntry.
    void goalPage_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("goal")
            << 0 << 1
            << QStringLiteral("     Изучение основ кодирования АИМ сигналов в цифровых системах передачи с "
                              "ИКМ. Ознакомление с принципами работы кодера системы передачи ИКМ-30.")
            << QString();
        QTest::newRow("questions")
            << 1 << 11 << QStringLiteral(" 1. Аналого-цифровое преобразование в СП с ИКМ.")
            << QStringLiteral(" 11. Кодер взвешивания с нелинейной шкалой квантования.  Структурная схема.  "
                              "Принцип действия.");
        // Nine paragraphs are five numbered items with four separators between them;
        // goalReportSeparators relies on that alternation.
        QTest::newRow("report") << 2 << 9 << QStringLiteral(" 1) Цель работы.")
                                << QStringLiteral(" 5) Выводы по работе о преимуществах и недостатках "
                                                  "рассмотренного способа кодирования/декодирования.");
        QTest::newRow("calculation")
            << 3 << 3
            << QStringLiteral("     Закодировать заданный преподавателем  уровень АИМ отсчета по алгоритму, "
                              "реализованному в кодере системы передачи ИКМ-30.")
            << QStringLiteral("     В результате предварительного расчета получить 8-разрядную кодовую "
                              "комбинацию (Р1 Р2 Р3 Р4 Р5 Р6 Р7 Р8).");
        QTest::newRow("literature") << 4 << 7
                                    << QStringLiteral(
                                           " 1) Лекции по курсу \"Многоканальные системы передачи\".")
                                    << QString();
    }
    void goalPage()
    {
        QFETCH(int, tab);
        QFETCH(int, paragraphs);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList page = pagetexts::goalPage(tab);
        // The count must come before first(), which may not be called on an empty list; QCOMPARE
        // leaves the function when it fails.
        QCOMPARE(page.size(), paragraphs);
        QCOMPARE(page.first(), first);
        if (!last.isEmpty())
            QCOMPARE(page.last(), last);
    }

    // The report's items are separated by paragraphs of a single space, not by empty ones.
    void goalReportSeparators()
    {
        const QStringList page = pagetexts::goalPage(2);
        // The items sit at even indexes, so the odd ones, 1, 3, 5 and 7, are the separators. An
        // empty page would pass this loop; its size is checked in goalPage.
        for (int i = 1; i < page.size(); i += 2)
            QCOMPARE(page[i], QStringLiteral(" "));
    }

    // No entry names an author or an editor: nobody knows them for these books.
    void literatureEntry_data()
    {
        // The number is the one printed in the entry, counted from 1. Entry 1, the lecture course,
        // is the first paragraph checked in goalPage.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("2") << 2 << " 2) Аппаратура ИКМ-30. - М.: Радио и связь, 1983. - 185с.";
        QTest::newRow("3") << 3
                           << " 3) Импульсно-кодовая модуляция в многоканальной телефонной связи. - "
                              "М.: Связь, 1973. - 336с.";
        QTest::newRow("4")
            << 4 << " 4) Цифровые и аналоговые системы передачи. - М.: Радио и связь, 1995. - 232с.";
        QTest::newRow("5") << 5
                           << " 5) Цифровые системы передачи информации. - М.: Радио и связь, 1982. - 216с.";
        QTest::newRow("6") << 6 << " 6) Цифровые системы передачи. - М.: Радио и связь, 1988. - 272с.";
        QTest::newRow("7") << 7 << " 7) Системы многоканальной связи. - С.: Связь, 1980. - 440с.";
    }
    void literatureEntry()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(pagetexts::goalPage(4).value(number - 1), text);
    }

    // Where the names are known, a book leads with its authors, a volume follows its title with them.
    void literatureEntryWithNames_data()
    {
        // The two rows differ only in the kind of entry: a book puts the names before the title, a
        // volume after it, behind "Под ред.".
        QTest::addColumn<bool>("volume");
        QTest::addColumn<QString>("text");
        QTest::newRow("book") << false << " 3) Автор А.А., Соавтор Б.Б. Название. - М.: Связь, 1973.";
        QTest::newRow("volume") << true
                                << " 3) Название. Под ред. Автор А.А., Соавтор Б.Б. - М.: Связь, 1973.";
    }
    void literatureEntryWithNames()
    {
        QFETCH(bool, volume);
        QFETCH(QString, text);
        // The title brings its own full stop, while the number, the comma between names and the
        // dash before the publisher are expected from literatureText.
        const pagetexts::LiteratureEntry entry{volume ? pagetexts::LiteratureEntry::Volume
                                                      : pagetexts::LiteratureEntry::Book,
                                               {QStringLiteral("Автор А.А."), QStringLiteral("Соавтор Б.Б.")},
                                               QStringLiteral("Название."),
                                               QStringLiteral("М.: Связь, 1973.")};
        QCOMPARE(pagetexts::literatureText(3, entry), text);
    }

    // A department's own reading list replaces the program's whole, each entry as written.
    void ownReadingList()
    {
        // The entries are numbered in two styles and lack the leading space of the built-in ones,
        // so any renumbering or reformatting would show.
        const QStringList own{QStringLiteral("1. Конспект лекций кафедры."),
                              QStringLiteral("2) Методичка, 2024")};
        QCOMPARE(pagetexts::literaturePage(own), own);
        // An empty list gives the built-in one, with the same seven entries that goalPage_data
        // expects.
        QCOMPARE(pagetexts::literaturePage({}).size(), 7);
    }
};

// The moc include that follows is needed because a Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code is missing at link time.
IKM_TEST(PageTextsTest)
#include "tst_pagetexts.moc"
