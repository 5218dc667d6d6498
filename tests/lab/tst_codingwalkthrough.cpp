// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alaworacle.h"
#include "lab/codingwalkthrough.h"
#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
#include "modalscript.h"
#include "testregistry.h"
#include "testwindows.h"
#include "toolkit/canvas.h"
#include "toolkit/fonts.h"
#include "toolkit/picturebox.h"
#include "toolkit/tabcontrol.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace
{

// Pixels are compared for exact equality with these two, red for the sample and the path taken,
// teal for the weighing bars.
const QColor red(255, 0, 0);
const QColor teal(0, 128, 128);

bool isRed(const Canvas &canvas, int x, int y)
{
    return canvas.pixel(x, y) == red;
}

// Number of pixels of one colour in a box: where a digit or code text was written.
int colourPixels(const Canvas &canvas, const QColor &colour, int x, int y, int w, int h)
{
    // Each comparison adds 0 or 1. The box excludes its right and bottom edges, so w = 30 from x =
    // 205 reads columns 205 to 234.
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            n += canvas.pixel(i, j) == colour;
    return n;
}

// Callers mostly ask for a minimum count rather than exact glyphs, so they show that a text stands
// in the box but not which text it is.
int redPixels(const Canvas &canvas, int x, int y, int w, int h)
{
    return colourPixels(canvas, red, x, y, w, h);
}

} // namespace

// Whole coding runs through the lab-work window, one click of "&Дальше" at a time.
class CodingWalkthroughTest : public QObject
{
    Q_OBJECT

    LabWindow *f = nullptr;

    // A new run through the window's own reset, the level typed into its input box.
    void beginRun(const QString &typed)
    {
        // The answer has to be queued before startNewRun, which asks for the level in an input box
        // during the call. Afterwards the script must be used up, and no other dialog may have
        // appeared.
        ModalScript script;
        script.type(typed);
        f->startNewRun();
        QVERIFY(script.done());
        QCOMPARE(script.unexpected(), 0);
    }
    // Goes through the button rather than calling the step machine, so the window's own wiring is
    // tested too. Qt ignores click() on a disabled button, and the run would then stay where it
    // is.
    void click(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            f->nextButton->click();
    }
    // Paragraphs come back joined by a newline, which is why the expected texts below contain
    // plain \n.
    QString memo() const { return f->narrationBox->toPlainText(); }

private slots:
    // QTest calls this before each data row, so each row starts with new windows. The pointer has
    // to be fetched again because cleanup destroyed the window it referred to.
    void init()
    {
        createWindows();
        f = windows::labWindow();
    }
    void cleanup() { destroyWindows(); }

    // Every sentence of every step for one sample, and the code word against the reference coder.
    void everyStep_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("sample"); // the level the run codes: to the hundredth
        QTest::addColumn<QString>("shown"); // the level field afterwards
        // The expected sample and field text are written out instead of being computed from the
        // typed text, so the parsing and rounding are tested as well. Many levels sit just below,
        // on or just above a segment boundary, where a wrong comparison would change the code. The
        // last rows cover rounding: "-0,004" becomes plain 0 without its minus sign, and "12,3456"
        // becomes 12,35.
        const struct {
            const char *typed;
            double sample;
            const char *shown;
        } levels[] = {
            {"0", 0.0, "0"},
            {"-0,25", -0.25, "-0,25"},
            {"0,01", 0.01, "0,01"},
            {"5,5", 5.5, "5,5"},
            {"-5,5", -5.5, "-5,5"},
            {"15,99", 15.99, "15,99"},
            {"16", 16.0, "16"},
            {"-16", -16.0, "-16"},
            {"31,99", 31.99, "31,99"},
            {"32", 32.0, "32"},
            {"37,5", 37.5, "37,5"},
            {"63,99", 63.99, "63,99"},
            {"64", 64.0, "64"},
            {"-100", -100.0, "-100"},
            {"127,99", 127.99, "127,99"},
            {"128", 128.0, "128"},
            {"171", 171.0, "171"},
            {"-171", -171.0, "-171"},
            {"171,37", 171.37, "171,37"},
            {"255,99", 255.99, "255,99"},
            {"256", 256.0, "256"},
            {"511,99", 511.99, "511,99"},
            {"512", 512.0, "512"},
            {"-512", -512.0, "-512"},
            {"1023,99", 1023.99, "1023,99"},
            {"1024", 1024.0, "1024"},
            {"1037,25", 1037.25, "1037,25"},
            {"1983,99", 1983.99, "1983,99"},
            {"1984", 1984.0, "1984"},
            {"-1984", -1984.0, "-1984"},
            {"2047,99", 2047.99, "2047,99"},
            {"2048", 2048.0, "2048"},
            {"-2048", -2048.0, "-2048"},
            {"2048,01", 2048.01, "2048,01"},
            {"2049", 2049.0, "2049"},
            {"-2099", -2099.0, "-2099"},
            {"3000", 3000.0, "3000"},
            {"-9999", -9999.0, "-9999"},
            {"-0", 0.0, "0"},
            {"-0,004", 0.0, "0"},
            {"12,3456", 12.35, "12,35"},
        };
        // The typed text doubles as the row's name, so a failure shows the level at once. Keep the
        // entries distinct.
        for (const auto &level : levels)
            QTest::newRow(level.typed)
                << QString::fromUtf8(level.typed) << level.sample << QString::fromUtf8(level.shown);
    }
    // Follows one run through 17 clicks: 1 introduction, 2 sign, 3 to 5 the segment bits P2 to P4,
    // 6 segment found, 7 change to the level plot, 8 to 15 a trial and an outcome for each of P5
    // to P8, 16 result, 17 error analysis. The checks depend on this order, so a step added to the
    // walkthrough shifts all that follow it.
    void everyStep()
    {
        QFETCH(QString, typed);
        QFETCH(double, sample);
        QFETCH(QString, shown);
        beginRun(typed);
        QCOMPARE(f->session().run().sample(), sample);
        QCOMPARE(f->sampleField->text(), shown);
        // The oracle gets the expected sample from the table, not the value read back from the
        // window, so a misread level cannot make both sides agree.
        const alaworacle::Code coded = alaworacle::code(sample);
        const QString code = coded.word;
        // The oracle's trials are magnitudes while the run keeps signed references, so the sign is
        // multiplied in where the two meet.
        const int sign = coded.sign ? 1 : -1;
        // The list starts at P2, so the trial for bit n is at index n - 2. For 171 it holds 128,
        // 512, 256, 192, 160, 176, 168.
        const QList<int> trials = alaworacle::trials(sample); // of P2..P8

        // Introduction and sign together. After them one bit is decided and the other seven still
        // show X.
        click(2);
        QCOMPARE(f->codeWordField->text(), code.left(1) + QStringLiteral("XXXXXXX"));

        // Cycle c decides bit c + 1, which is also code[c] because the string counts from 0. For
        // 171 the field reads 11XXXXXX, 110XXXXX and 1100XXXX in turn.
        for (int cycle = 1; cycle <= 3; ++cycle) {
            click();
            QCOMPARE(f->session().run().cycle(), cycle + 1);
            // An accepted trial raises the next reference and a rejected one lowers it: for 171,
            // 128 is accepted, 512 rejected and 256 rejected, which leaves the segment bits 100.
            QCOMPARE(f->session().run().lastCycle().trialReference, sign * trials[cycle - 1]);
            QCOMPARE(f->codeWordField->text(), code.left(cycle + 1) + QString(7 - cycle, QLatin1Char('X')));
            QCOMPARE(f->session().run().model().P(cycle + 1), code[cycle] == QLatin1Char('1') ? 1 : 0);
        }

        click(); // 6
        // QCOMPARE needs the same type on both sides, hence the conversion to int.
        QCOMPARE(int(f->session().run().model().SegmentNumber), coded.segment);
        // Once the segment is known the reference falls back to the segment's start: 128 for 171,
        // -128 for -171 and 0 in segment 0, whichever trial came last.
        QCOMPARE(f->session().run().model().ReferenceSignal, sign * alaworacle::segmentStart(coded.segment));
        // The markers in the other window move up 20 pixels per segment and stay 20 apart: segment
        // 4 puts them at 118 and 138. The sign of the sample does not matter here.
        QCOMPARE(windows::referenceTableWindow()->upperMarker->y(), 198 - 20 * coded.segment);
        QCOMPARE(windows::referenceTableWindow()->lowerMarker->y(), 218 - 20 * coded.segment);
        // isHidden() reports the widget's own hide state. isVisible() would also depend on whether
        // its parent windows are shown.
        QVERIFY(!windows::referenceTableWindow()->upperMarker->isHidden() &&
                !windows::referenceTableWindow()->lowerMarker->isHidden());

        click(); // 7
        // The amplitude plot gives way to the zoomed segment in this step, before any level bit is
        // tried.
        QVERIFY(f->plotPanel->isHidden());
        QVERIFY(!f->levelPanel->isHidden());
        // The step is 1 in segments 0 and 1 and doubles from there on, which makes 8 in segment 4
        // and 64 in segment 7.
        QCOMPARE(int(f->session().run().model().QuantStep), alaworacle::segmentStep(coded.segment));

        // Each bit takes two clicks, the trial and then its outcome, so these four bits account
        // for clicks 8 to 15.
        for (int bit = 5; bit <= 8; ++bit) {
            click(); // trial
            // For 171 with step 8 the trials are 128 + 64 = 192 (too much), 128 + 32 = 160 (kept),
            // 160 + 16 = 176 (too much) and 160 + 8 = 168 (kept).
            const int trial = trials[bit - 2];
            QCOMPARE(f->session().run().lastCycle().trialReference, sign * trial);
            // During the trial the bit shows 1 even if it is about to be rejected; the field
            // agrees with the final code only after the outcome.
            QCOMPARE(f->codeWordField->text().mid(bit - 1, 1), QStringLiteral("1"));
            // Weighed by magnitudes, whatever the sign.
            QVERIFY2(memo().endsWith(QStringLiteral(" Uэс=%1у.е.").arg(trial)), qPrintable(memo()));
            // Kept because the outcome is appended to the trial's text. The next comparison
            // therefore also proves that the trial's sentences were left unchanged.
            const QString trialText = memo();
            click(); // outcome
            const bool accepted = code[bit - 1] == QLatin1Char('1');
            QCOMPARE(memo(), trialText + (accepted ? QStringLiteral("\nВ разряде Р%1 записывается \"1\".")
                                                   : QStringLiteral("\nВ разряде Р%1 \"1\" снимается, и "
                                                                    "записывается \"0\"."))
                                             .arg(bit));
            // After the outcome the tried bit holds its final value and the bits to its right are
            // X again. For bit 8 the X part is empty and the whole code shows.
            QCOMPARE(f->codeWordField->text(), code.left(bit) + QString(8 - bit, QLatin1Char('X')));
        }

        click(); // 16
        // Checks the register itself as well as the field and the narration, so a wrong text
        // cannot hide behind a correct register or the other way round.
        QCOMPARE(coder::codeWordText(f->session().run().model().RegisterBits), code);
        QVERIFY(memo().contains(QStringLiteral("получена кодовая комбинация \"%1\".").arg(code)));
        QCOMPARE(f->codeWordField->text(), code);

        click(); // 17
        // The last text needs the room of the tabs: they are hidden and the narration box is
        // widened to 562 pixels. The next run has to undo both.
        QVERIFY(f->tabs->isHidden());
        QCOMPARE(f->narrationBox->width(), 562);
        // The final reference carries the sample's sign and stops at the level's lower edge: -171
        // gives -(128 + 5 * 8) = -168.
        QCOMPARE(f->session().run().model().ReferenceSignal, coded.reference);
        // The limit itself is not an overload: 2048 must not mention one, while 2048,01 must.
        QCOMPARE(memo().contains(QStringLiteral("Произошла перегрузка")), std::fabs(sample) > 2048);
    }

    // What the narration box says after a number of clicks, for a few samples: inside a segment with
    // either sign, 0, on a segment's lower boundary and beyond the limiting threshold.
    void narration_data()
    {
        // Clicks are counted from the start of the run, as in everyStep, so 2 is the sign and 17
        // the error analysis. The box is expected to hold the text of that step alone, except that
        // an outcome follows its trial.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("expected");
        QTest::newRow("171 introduction")
            << "171" << 1
            << "  Как вы уже знаете, кодирование осуществляется в три этапа.\n"
               "  На первом этапе определяется полярность отсчёта. Это занимает один такт.\n"
               "  На втором этапе определяется номер сегмента, в котором находится отсчёт. Это занимает "
               "три такта.\n"
               "  На третьем этапе определяется номер уровня квантования в пределах сегмента. Это "
               "занимает ещё четыре такта.\n"
               "  Итого, кодирование одного отсчёта осуществляется за восемь тактов.\n"
               "\n"
               "  Проследим за всем процессом кодирования отсчета.";
        QTest::newRow("171 sign")
            << "171" << 2
            << "  На первом этапе определяется знак отсчета (первый такт). В данном случае отсчет "
               "Uотсчета=171 > 0 (положительный), поэтому первый (знаковый) разряд кодовой комбинации "
               "Р1=\"1\".";
        // A negative sample adds a second paragraph saying that the coder goes on as if it were
        // positive; the later rows for -171 then quote 171 in their comparisons.
        QTest::newRow("-171 sign, then magnitudes")
            << "-171" << 2
            << "  На первом этапе определяется знак отсчета (первый такт). В данном случае отсчет "
               "Uотсчета=-171 < 0 (отрицательный), поэтому первый (знаковый) разряд кодовой комбинации "
               "Р1=\"0\".\n"
               "  Знак отсчета определен, и далее кодер работает с отрицательным отсчетом так, как будто "
               "отсчет положительный.";
        // Zero counts as positive and gets P1 = 1, with "= 0" in the sentence instead of "> 0".
        QTest::newRow("0 sign")
            << "0" << 2
            << "  На первом этапе определяется знак отсчета (первый такт). В данном случае отсчет "
               "Uотсчета=0 = 0 (положительный), поэтому первый (знаковый) разряд кодовой комбинации "
               "Р1=\"1\".";
        // The first segment cycle opens with an extra heading for the new stage. The rows for the
        // third and fourth cycles expect the comparison without it.
        QTest::newRow("171 P2 accepted")
            << "171" << 3
            << "  Следующий этап кодирования - определение номера сегмента:\n"
               "  Во втором такте происходит сравнение значений отсчета Uотсчета и эталонного сигнала "
               "Uэс\n"
               "  Uотсчета=171у.е. > Uэс=128у.е.\n"
               "  Эталонный сигнал не превысил уровень отсчета, и в разряде Р2 записывается 1";
        // P2 was accepted at 128, so P3 is tried at 512. The comparison uses the magnitude 171,
        // not -171, and the bit is rejected.
        QTest::newRow("-171 P3 rejected by magnitudes")
            << "-171" << 4
            << "  В третьем такте происходит сравнение значений отсчета Uотсчета и эталонного сигнала "
               "Uэс\n"
               "  Uотсчета=171у.е. < Uэс=512у.е.\n"
               "  Эталонный сигнал превысил уровень отсчета, и в разряде Р3 записывается 0";
        // A reference equal to the sample counts as not exceeding it, so the bit is kept. This
        // puts a sample that lies on a lower boundary into the segment that starts there.
        QTest::newRow("1024 P4 equal to its reference accepted")
            << "1024" << 5
            << "  В четвертом такте происходит сравнение значений отсчета Uотсчета и эталонного сигнала "
               "Uэс\n"
               "  Uотсчета=1024у.е. = Uэс=1024у.е.\n"
               "  Эталонный сигнал не превысил уровень отсчета, и в разряде Р4 записывается 1";
        // Click 8 writes the trial and click 9 adds the last line. The reference is 128 + 8 * 8 =
        // 192, above 171, so the 1 is taken off again.
        QTest::newRow("171 P5 tried and rejected")
            << "171" << 9
            << "  Последний этап кодирования - определение уровня квантования внутри сегмента путем "
               "поразрядного взвешивания:\n"
               "  В разряде P5 устанавливается \"1\" и происходит сравнение значений отсчета Uотсчета и "
               "эталонного сигнала Uэс\n"
               "  Uотсчета=171у.е. < Uэс=192у.е.\n"
               "В разряде Р5 \"1\" снимается, и записывается \"0\".";
        // The code splits into 1, 100 and 0101: positive, segment 4, level 5.
        QTest::newRow("171 result")
            << "171" << 16
            << "  На этом заканчивается процесс кодирования отсчета.\n"
               "  В результате кодирования отсчета Uотсчета=171у.е. получена кодовая комбинация "
               "\"11000101\".\n"
               "Где Р1=\"1\" - определяет знак отсчета (отсчет положительный),\n"
               "Р2,Р3,Р4=\"100\" - двоичный код сегмента (сегмент №4 в положительной части амплитудной "
               "характеристики кодера),\n"
               "Р5,Р6,Р7,Р8=\"0101\" - двоичный код уровня квантования внутри сегмента (5 уровень "
               "квантования 4-го сегмента).";
        // Differs from the positive row in the sign bit and the words for the polarity; the
        // segment and level bits stay the same because the weighing uses magnitudes.
        QTest::newRow("-171 result")
            << "-171" << 16
            << "  На этом заканчивается процесс кодирования отсчета.\n"
               "  В результате кодирования отсчета Uотсчета=-171у.е. получена кодовая комбинация "
               "\"01000101\".\n"
               "Где Р1=\"0\" - определяет знак отсчета (отсчет отрицательный),\n"
               "Р2,Р3,Р4=\"100\" - двоичный код сегмента (сегмент №4 в отрицательной части амплитудной "
               "характеристики кодера),\n"
               "Р5,Р6,Р7,Р8=\"0101\" - двоичный код уровня квантования внутри сегмента (5 уровень "
               "квантования 4-го сегмента).";
        // Errors are reference minus sample: 168 - 171 = -3 for the coder alone, and 172 - 171 = 1
        // once the decoder has added half a step, 8 / 2 = 4.
        QTest::newRow("171 error analysis")
            << "171" << 17
            << "  Методическая ошибка квантования, вносимая кодером, достаточно велика (абсолютное "
               "значение ошибки квантования может достигать величины шага квантования).\n"
               "  Для уменьшения ошибки квантования в декодере используется корректирующий эталонный "
               "сигнал, равный половине шага квантования.\n"
               "  Его использование обеспечивает снижение абсолютного значения ошибки квантования до "
               "величины, не превышающей половины шага квантования.\n"
               " \n"
               "  Действительно, кодовой комбинации \"11000101\" соответствует эталонный сигнал "
               "Uэ.с.=168у.е., кодируемый отсчёт Uотсчета=171у.е.\n"
               "Тогда ошибка квантования, внесенная кодером, составит -3у.е., что не превышает шага "
               "квантования (отсчёт находится в 4-м сегменте, где шаг квантования 8у.е.).\n"
               " \n"
               "  При декодировании прибавление дополнительного корректирующего эталона, равного "
               "половине шага квантования 4-го сегмента (4у.е.), даст Uэ.с.=172у.е.\n"
               "Тогда ошибка квантования, внесенная кодеком (кодером и декодером), составит 1у.е., что "
               "не превышает половины шага квантования (отсчёт находится в 4-м сегменте, где шаг "
               "квантования 8у.е.).";
        // For a negative sample the correction is negative too, so the errors change sign: -168 +
        // 171 = 3 and -172 + 171 = -1. The text then adds that the limit holds for the absolute
        // value.
        QTest::newRow("-171 error analysis")
            << "-171" << 17
            << "  Методическая ошибка квантования, вносимая кодером, достаточно велика (абсолютное "
               "значение ошибки квантования может достигать величины шага квантования).\n"
               "  Для уменьшения ошибки квантования в декодере используется корректирующий эталонный "
               "сигнал, равный половине шага квантования.\n"
               "  Его использование обеспечивает снижение абсолютного значения ошибки квантования до "
               "величины, не превышающей половины шага квантования.\n"
               " \n"
               "  Действительно, кодовой комбинации \"01000101\" соответствует эталонный сигнал "
               "Uэ.с.=-168у.е., кодируемый отсчёт Uотсчета=-171у.е.\n"
               "Тогда ошибка квантования, внесенная кодером, составит 3у.е., что по абсолютному "
               "значению не превышает шага квантования (отсчёт находится в 4-м сегменте, где шаг "
               "квантования 8у.е.).\n"
               " \n"
               "  При декодировании прибавление дополнительного корректирующего эталона, равного "
               "половине шага квантования 4-го сегмента (-4у.е.), даст Uэ.с.=-172у.е.\n"
               "Тогда ошибка квантования, внесенная кодеком (кодером и декодером), составит -1у.е., что "
               "по абсолютному значению не превышает половины шага квантования (отсчёт находится в 4-м "
               "сегменте, где шаг квантования 8у.е.).";
        // With a step of 1 the correction is 0,5, written with a decimal comma. Zero is coded
        // exactly, so the correction itself becomes the error of the whole codec.
        QTest::newRow("0 error analysis")
            << "0" << 17
            << "  Методическая ошибка квантования, вносимая кодером, достаточно велика (абсолютное "
               "значение ошибки квантования может достигать величины шага квантования).\n"
               "  Для уменьшения ошибки квантования в декодере используется корректирующий эталонный "
               "сигнал, равный половине шага квантования.\n"
               "  Его использование обеспечивает снижение абсолютного значения ошибки квантования до "
               "величины, не превышающей половины шага квантования.\n"
               " \n"
               "  Действительно, кодовой комбинации \"10000000\" соответствует эталонный сигнал "
               "Uэ.с.=0у.е., кодируемый отсчёт Uотсчета=0у.е.\n"
               "Тогда ошибка квантования, внесенная кодером, составит 0у.е., что не превышает шага "
               "квантования (отсчёт находится в 0-м сегменте, где шаг квантования 1у.е.).\n"
               " \n"
               "  При декодировании прибавление дополнительного корректирующего эталона, равного "
               "половине шага квантования 0-го сегмента (0,5у.е.), даст Uэ.с.=0,5у.е.\n"
               "Тогда ошибка квантования, внесенная кодеком (кодером и декодером), составит 0,5у.е., "
               "что не превышает половины шага квантования (отсчёт находится в 0-м сегменте, где шаг "
               "квантования 1у.е.).";
        // On a lower boundary the coder makes no error, and the decoder's correction causes the
        // largest one still within the limit: 1056 - 1024 = 32, exactly half of the step of 64.
        QTest::newRow("1024 error analysis")
            << "1024" << 17
            << "  Методическая ошибка квантования, вносимая кодером, достаточно велика (абсолютное "
               "значение ошибки квантования может достигать величины шага квантования).\n"
               "  Для уменьшения ошибки квантования в декодере используется корректирующий эталонный "
               "сигнал, равный половине шага квантования.\n"
               "  Его использование обеспечивает снижение абсолютного значения ошибки квантования до "
               "величины, не превышающей половины шага квантования.\n"
               " \n"
               "  Действительно, кодовой комбинации \"11110000\" соответствует эталонный сигнал "
               "Uэ.с.=1024у.е., кодируемый отсчёт Uотсчета=1024у.е.\n"
               "Тогда ошибка квантования, внесенная кодером, составит 0у.е., что не превышает шага "
               "квантования (отсчёт находится в 7-м сегменте, где шаг квантования 64у.е.).\n"
               " \n"
               "  При декодировании прибавление дополнительного корректирующего эталона, равного "
               "половине шага квантования 7-го сегмента (32у.е.), даст Uэ.с.=1056у.е.\n"
               "Тогда ошибка квантования, внесенная кодеком (кодером и декодером), составит 32у.е., что "
               "не превышает половины шага квантования (отсчёт находится в 7-м сегменте, где шаг "
               "квантования 64у.е.).";
        // Code 11111111 stands for 1024 + 15 * 64 = 1984, and half a step brings it to 2016. The
        // total error is 2016 - 2100 = -84, more than the half step of 32, so the usual statement
        // about the limit has to be turned round.
        QTest::newRow("2100 overload")
            << "2100" << 17
            << "  Методическая ошибка квантования, вносимая кодером, достаточно велика (абсолютное "
               "значение ошибки квантования может достигать величины шага квантования).\n"
               "  Для уменьшения ошибки квантования в декодере используется корректирующий эталонный "
               "сигнал, равный половине шага квантования.\n"
               "  Его использование обеспечивает снижение абсолютного значения ошибки квантования до "
               "величины, не превышающей половины шага квантования.\n"
               " \n"
               "  Произошла перегрузка кодера, уровень отсчета превысил порог ограничения "
               "Uогр.=2048у.е.\n"
               "  В результате перегрузки кодера появилась ошибка ограничения, которая складывается с "
               "ошибкой квантования.\n"
               "  Кодовой комбинации \"11111111\" соответствует эталонный сигнал Uэ.с.=1984у.е. (при "
               "декодировании прибавление дополнительного корректирующего эталона в половину шага "
               "квантования даст Uэ.с.=2016у.е.), а кодируемый отсчёт Uотсчета=2100у.е.\n"
               "  Тогда суммарная ошибка, внесенная кодеком (кодером и декодером), составит -84у.е., "
               "что превышает половину шага квантования (отсчёт находится в 7-м сегменте, где шаг "
               "квантования 64у.е.).";
    }
    // Compares the complete text, so spacing counts too: the two leading blanks of a paragraph and
    // the separator lines that hold a single space are part of what is expected.
    void narration()
    {
        QFETCH(QString, typed);
        QFETCH(int, clicks);
        QFETCH(QString, expected);
        beginRun(typed);
        click(clicks);
        QCOMPARE(memo(), expected);
    }

    // The red path through the search tree, the decided digits and the segment's code.
    void segmentPath_data()
    {
        // The path lists the root, the trial nodes of P2, P3 and P4 and the segment's end node, in
        // columns 40 pixels apart; codeAt is the top left corner of the code text.
        QTest::addColumn<QString>("levelText");
        QTest::addColumn<QVector<QPoint>>("path");
        QTest::addColumn<QPoint>("codeAt");
        // 171 goes up past 128 to the node of 512, down to that of 256 and down again to the end
        // of segment 4 at row 210 - 4 * 20 = 130.
        QTest::newRow("171") << "171"
                             << QVector<QPoint>{{40, 210}, {80, 130}, {120, 90}, {160, 110}, {200, 130}}
                             << QPoint(205, 124);
        // The mirror image about row 210, each row y becoming 420 - y. The code text is not
        // mirrored: it starts 6 pixels above its node here as well.
        QTest::newRow("-171") << "-171"
                              << QVector<QPoint>{{40, 210}, {80, 290}, {120, 330}, {160, 310}, {200, 290}}
                              << QPoint(205, 284);
        // Positive and negative samples of segment 0 both end at row 210, so their codes stand one
        // above the other, 1000 from row 198 and 0000 from row 210.
        QTest::newRow("0") << "0" << QVector<QPoint>{{40, 210}, {80, 130}, {120, 170}, {160, 190}, {200, 210}}
                           << QPoint(205, 198);
        QTest::newRow("-0,25") << "-0,25"
                               << QVector<QPoint>{{40, 210}, {80, 290}, {120, 250}, {160, 230}, {200, 210}}
                               << QPoint(205, 210);
        // Accepting 1024 leads to segment 7, whose end node is level with the trial node, so the
        // last branch is horizontal.
        QTest::newRow("2099") << "2099"
                              << QVector<QPoint>{{40, 210}, {80, 130}, {120, 90}, {160, 70}, {200, 70}}
                              << QPoint(205, 64);
    }
    void segmentPath()
    {
        QFETCH(QString, levelText);
        QFETCH(QVector<QPoint>, path);
        QFETCH(QPoint, codeAt);
        beginRun(levelText);
        // Six clicks are needed: the segment's code is not written until the step after P4 has
        // been decided.
        click(6);
        const Canvas &canvas = f->plot->canvas();
        for (int i = 0; i + 1 < path.size(); ++i) {
            // Testing a node and the middle of the branch that leaves it tells a drawn line from
            // two marked ends. The coordinates of neighbouring nodes differ by even amounts, so
            // the midpoint is a whole pixel.
            const QPoint a = path[i], b = path[i + 1];
            QVERIFY2(isRed(canvas, a.x(), a.y()), qPrintable(QStringLiteral("node %1").arg(i)));
            QVERIFY2(isRed(canvas, (a.x() + b.x()) / 2, (a.y() + b.y()) / 2),
                     qPrintable(QStringLiteral("branch %1").arg(i)));
        }
        // Nothing red strays off the path between the first and the last column.
        QVERIFY(!isRed(canvas, 100, path[1].y() + (path[1].y() < 210 ? 60 : -60)));
        // The code text stands right of the end node, the digits beside each trial node.
        QVERIFY(redPixels(canvas, codeAt.x(), codeAt.y(), 30, 12) > 20);
        // Written over the blue code of the same place, which no longer shows.
        QCOMPARE(colourPixels(canvas, QColor(0, 0, 255), codeAt.x(), codeAt.y(), 30, 12), 0);
        // The sign digit stands beside the root, the 1 of a positive sample from row 194 and the 0
        // of a negative one from row 215.
        QVERIFY(redPixels(canvas, 50, levelText.startsWith('-') ? 215 : 194, 8, 12) > 3);
    }

    // 171: P5 rejected (bar erased), P6 accepted (bar stays), P7 rejected, P8 accepted.
    void levelBars()
    {
        beginRun(QStringLiteral("171"));
        click(7);
        // A reference, not a copy: the pixel checks after the later clicks read the same canvas as
        // it is redrawn.
        const Canvas &plot = f->levelPlot->canvas();
        // Row 300 is the segment's lower boundary and a level is 15 pixels high: 171 lies (171 -
        // 128) / 8 * 15 = 80.6, rounded to 81 pixels, above it.
        const int sampleRow = 300 - 81;
        QVERIFY(isRed(plot, 140, sampleRow));
        // The line is thicker than one pixel. The test accepts the second row on either side, so
        // it does not fix which way the pen widens.
        QVERIFY(isRed(plot, 140, sampleRow + 1) || isRed(plot, 140, sampleRow - 1));
        QVERIFY(redPixels(plot, 5, 295 - 81, 30, 12) > 10); // the label "171"
        QCOMPARE(plot.pixel(40, 200), QColor(Qt::black));   // level axis
        // Sixteen levels of 15 pixels put the upper boundary 240 pixels above row 300, at row 60.
        QCOMPARE(plot.pixel(100, 60), QColor(Qt::black));   // upper boundary

        // P5's bar covers columns 41 to 200 and rows 180 to 299. The two points checked lie below
        // and above the sample line at row 219, which shows that the trial exceeds the sample.
        click(); // trial of P5: bar of 8 levels
        QCOMPARE(plot.pixel(100, 250), teal);
        QCOMPARE(plot.pixel(100, 190), teal);
        QVERIFY(isRed(plot, 100, sampleRow)); // the sample line is drawn over the bar
        click();                              // rejected
        // Rejecting the bit has to clear the bar on both sides of the sample line and still leave
        // the line whole, as the next checks show.
        QCOMPARE(plot.pixel(100, 250), QColor(Qt::white));
        QCOMPARE(plot.pixel(100, 190), QColor(Qt::white));
        QVERIFY(isRed(plot, 100, sampleRow));
        // The bar ends at row 299, one above the axis, so erasing it must not touch row 300.
        QCOMPARE(plot.pixel(100, 300), QColor(Qt::black)); // time axis kept

        // This bar covers rows 240 to 299, so row 241 lies close to its top. Column 60 lies left
        // of it, in ground that P5's rejected bar had covered.
        click(2); // P6: bar of 4 levels from x = 81, accepted
        QCOMPARE(plot.pixel(150, 280), teal);
        QCOMPARE(plot.pixel(150, 241), teal);
        QCOMPARE(plot.pixel(60, 280), QColor(Qt::white));
        // P7's bar would stand on rows 210 to 239. Row 230 is white again after the rejection,
        // while P6's bar below it must survive the erasing.
        click(2); // P7: bar from the accepted 4 levels up by 2, rejected
        QCOMPARE(plot.pixel(150, 230), QColor(Qt::white));
        QCOMPARE(plot.pixel(150, 280), teal);
        // With P7 rejected, P8 also starts from P6's 4 levels and covers rows 225 to 239; row 235
        // lies within it.
        click(2); // P8: bar of 1 level from 4, accepted
        QCOMPARE(plot.pixel(180, 235), teal);
        QCOMPARE(f->codeWordField->text(), QStringLiteral("11000101"));
    }

    void overloadSampleAboveTheUpperBoundary()
    {
        // Beyond the limit of 2048 the sample keeps segment 7's scale: (2099 - 1024) / 64 * 15 =
        // 252 pixels, which is row 48, above the upper boundary at row 60.
        beginRun(QStringLiteral("-2099"));
        click(7);
        const Canvas &plot = f->levelPlot->canvas();
        QVERIFY(isRed(plot, 140, 48));
        // The label's top follows the line, 295 - 252 = 43. Reading four rows keeps the box above
        // the boundary's own label, which starts at row 55.
        QVERIFY(redPixels(plot, 5, 43, 30, 4) > 0);
        // Four trials with their outcomes. The bars stack to 120 + 60 + 30 + 15 = 225 pixels, so
        // the highest one ends at row 75 and the sixteenth level, rows 60 to 74, stays white.
        click(8); // all accepted: the bars fill the segment
        QCOMPARE(plot.pixel(190, 80), teal);
        QCOMPARE(plot.pixel(190, 70), QColor(Qt::white)); // the top level is never reached
        QCOMPARE(plot.pixel(190, 295), teal);
    }

    // The zoomed plot's axis is labelled with the segment's lower and upper boundaries, in у.е.
    void boundaryLabels_data()
    {
        QTest::addColumn<QString>("levelText");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::newRow("segment 0") << "5,5"
                                   << "0"
                                   << "16";
        // The labels are magnitudes: a sample of -40 gets 32 and 64 without a minus sign.
        QTest::newRow("segment 2, negative") << "-40"
                                             << "32"
                                             << "64";
        QTest::newRow("segment 4") << "171"
                                   << "128"
                                   << "256";
        QTest::newRow("segment 7") << "1500"
                                   << "1024"
                                   << "2048";
    }
    void boundaryLabels()
    {
        QFETCH(QString, levelText);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        beginRun(levelText);
        click(7);
        // The two labels are drawn a second time on an empty canvas of the same size, so one
        // rectangle can be cut from both and compared exactly.
        const Canvas &plot = f->levelPlot->canvas();
        // The labels freshly written in the plot's text style, left of the axis and its ticks.
        Canvas fresh(plot.width(), plot.height());
        fresh.font = fonts::sans(11);
        fresh.brush = {Qt::white, false};
        // Each text starts 5 pixels above the boundary it names: row 55 for the one at 60 and row
        // 295 for the one at 300.
        fresh.textOut(5, 55, upper);
        fresh.textOut(5, 295, lower);
        // The cells are larger than the texts, so stray marks around a label fail the test too.
        // They stop at column 35, before the axis at 40, and the chosen levels keep the sample's
        // own label out of them.
        const QRect upperCell(0, 50, 36, 18), lowerCell(0, 290, 36, 18);
        QCOMPARE(plot.image().copy(upperCell), fresh.image().copy(upperCell));
        QCOMPARE(plot.image().copy(lowerCell), fresh.image().copy(lowerCell));
    }

    // The formula under the zoomed plot is rewritten, never written over: no stale digits remain.
    void formulaRewritten()
    {
        beginRun(QStringLiteral("5,5"));
        // Up to the trial of P5, the first step that puts a digit into the formula in place of a1.
        click(8);
        Canvas &plot = f->levelPlot->canvas();
        // QImage::copy makes a deep copy, so this strip keeps its pixels while the plot is drawn
        // on by the following clicks.
        QImage before = plot.image().copy(5, 330, 306, 12);
        click(7); // to the last outcome
        QImage after = plot.image().copy(5, 330, 306, 12);
        // Without this the exact comparison at the end would not show that the formula had to
        // change on the way.
        QVERIFY(before != after);
        // A freshly drawn formula of the final register is pixel for pixel what the plot shows.
        Canvas fresh(311, 385);
        // Taking the plot's own font leaves the text and its cleared background as the things
        // compared.
        fresh.font = plot.font;
        fresh.fontColor = QColor(0, 0, 255);
        // 5,5 is coded in segment 0 with step 1 and level bits 0101, hence 0 + 1 * (4 + 1) = 5.
        // The padding blanks and the second closing bracket are part of the drawn text and must
        // match to the pixel.
        fresh.textOut(5, 330, QStringLiteral("Uэ.с. = 0 + 1*(8*0 +4*1 +2*0 +1*1 ) ) = 5 у.е."));
        QCOMPARE(fresh.image().copy(5, 330, 306, 12), after);
    }

    // The last step ends the run and starts the next one from the amplitude plot.
    void lastStepStartsANewRun()
    {
        beginRun(QStringLiteral("171"));
        click(17);
        // Click 18 opens the input box for the next level, so its answer must be waiting before
        // the click.
        ModalScript script;
        script.type(QStringLiteral("-5"));
        click();
        QVERIFY(script.done());
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(f->sampleField->text(), QStringLiteral("-5"));
        // From here on the window must be back as it was before the first click: step counter at
        // 0, amplitude plot shown, level plot hidden, narration box narrow again and tabs visible.
        QCOMPARE(f->codingWalkthrough().step(), 0);
        QVERIFY(!f->plotPanel->isHidden());
        QVERIFY(f->levelPanel->isHidden());
        QCOMPARE(f->narrationBox->width(), 225);
        QVERIFY(!f->tabs->isHidden());
        // Two steps into the new run, the narration and the code word must come from -5; a sample
        // or register left over from 171 would show 1 as the sign.
        click(2);
        QCOMPARE(memo(),
                 QStringLiteral("  На первом этапе определяется знак отсчета (первый такт). В данном случае "
                                "отсчет Uотсчета=-5 < 0 (отрицательный), поэтому первый (знаковый) разряд "
                                "кодовой комбинации Р1=\"0\".\n"
                                "  Знак отсчета определен, и далее кодер работает с отрицательным отсчетом "
                                "так, как будто отсчет положительный."));
        QCOMPARE(f->codeWordField->text(), QStringLiteral("0XXXXXXX"));
    }
};

IKM_TEST(CodingWalkthroughTest)

#include "tst_codingwalkthrough.moc"
