// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "labreport/labdocument.h"

#include "base/ioerror.h"
#include "coder/codingrun.h"
#include "coder/labsession.h"
#include "coder/numtext.h"
#include "coder/sampleentry.h"
#include "lab/codingview.h"
#include "lab/codingwalkthrough.h"
#include "narration/erroranalysis.h"
#include "narration/sentences.h"
#include "pages/pagetexts.h"
#include "scheme/diagram.h"
#include "scheme/schemesteps.h"
#include "toolkit/artwork.h"
#include "toolkit/canvas.h"
#include "toolkit/fonts.h"
#include "toolkit/savefile.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <cmath>
#include <utility>

namespace
{

// The page is laid out in points (1/72 inch); the file keeps coordinates finer than that.
constexpr int kResolution = 1200;
// All page measures are points from the sheet's top left corner. Text runs from x = 70.9 to
// 552.78, so kWidth is 481.88, and from y = 56.7 down to 770.99; the footer stands lower still,
// outside the text area.
constexpr double kPageWidth = 595.28;  // A4, 210 mm
constexpr double kPageHeight = 841.89; // A4, 297 mm
constexpr double kLeft = 70.9;         // 25 mm for the binding
constexpr double kRight = kPageWidth - 42.5;
constexpr double kTop = 56.7;
constexpr double kBottom = kPageHeight - 70.9;
constexpr double kFooterBaseline = kPageHeight - 39.7;
constexpr double kWidth = kRight - kLeft;

const QColor kRightColour(0x1b, 0x6e, 0x20);
const QColor kWrongColour(0xb0, 0x10, 0x10);
const QColor kUncheckedColour(0x60, 0x60, 0x60);

// Adds the italic style, which is set on the font after fonts::serif() has made it.
QFont serif(int points, bool bold = false, bool italic = false)
{
    QFont font = fonts::serif(points, bold);
    font.setItalic(italic);
    return font;
}

QFont sans(int points, bool bold = false)
{
    return fonts::sans(points, bold);
}

QString fieldName(coder::LabWork::Field field)
{
    switch (field) {
    case coder::LabWork::CodeWord:
        return QStringLiteral("Кодовая комбинация Р1…Р8");
    case coder::LabWork::Reference:
        return QStringLiteral("Эталонный сигнал кодера Uэ.с., у.е.");
    case coder::LabWork::Error:
        return QStringLiteral("Ошибка квантования, внесенная кодером, у.е.");
    case coder::LabWork::CorrectedReference:
        return QStringLiteral("Uэ.с. декодера после коррекции на половину шага, у.е.");
    case coder::LabWork::CorrectedError:
        return QStringLiteral("Ошибка квантования после коррекции, у.е.");
    // Listed without a caption because it is the count, not a field. As the switch has no default
    // label, a compiler can warn when a new field is added and not named here; until then such a
    // field prints an empty caption.
    case coder::LabWork::FieldCount:
        break;
    }
    return {};
}

// The run of the work's level as the lab starts it: the level field's text first, then the run over
// the value that text reads as, so the document quotes and codes exactly what the lab does.
void startRun(coder::LabSession &session, double level)
{
    // restart() comes first, so the text and the run that follow belong to a fresh session. The
    // run must come last, because its value is read back from the session's text.
    session.restart();
    session.setSampleText(sampleentry::normalisedText(level));
    // The run takes the value of the text, not the level passed in, so whatever normalisedText()
    // does to the number shows in the coding too. A text that does not read as a level is coded as
    // 0.0.
    session.startRun(sampleentry::readLevel(session.sampleText()).value_or(0.0));
}

// The coding tab's last frame of the run, with the whole search path and every weighing drawn.
CodingFrame codingFrame(double level)
{
    // A session of its own, so stepping through the run for the document leaves alone the run
    // standing in the lab window.
    coder::LabSession session;
    startRun(session, level);
    CodingWalkthrough walkthrough(session);
    // The loop stops on the result's step and not later, because the frame returned is the one of
    // the step the walkthrough stands on. It relies on nextStep() bringing the step number up to
    // kResultStep.
    while (walkthrough.step() < CodingWalkthrough::kResultStep)
        walkthrough.nextStep();
    return walkthrough.frame();
}

// The scheme tab's frame once the code word stands at the output of Ф.
SchemeFrame schemeFrame(double level)
{
    coder::LabSession session;
    startRun(session, level);
    SchemeSteps steps(session);
    SchemeFrame frame = steps.frame();
    // The walkthrough's last steps tell the error analysis and start anew; the code word stands
    // from the result's step on.
    while (!(session.run().finished() && frame.comparatorOutput && frame.comparatorOutput->size() == 8)) {
        // The step number is kept to notice the walkthrough starting anew. If it has not grown
        // after nextStep(), the loop ends before the frame is read again, so the frame from before
        // the return is kept and the loop cannot go round forever. The caller must then allow for
        // a frame without the whole code word.
        const int before = steps.step();
        steps.nextStep();
        if (steps.step() <= before)
            break;
        frame = steps.frame();
    }
    return frame;
}

// A document laid out top to bottom, page by page, in points.
class Document
{
public:
    explicit Document(QPdfWriter &writer) : m_writer(writer) {}

    bool begin()
    {
        // Opening the painter can fail, and nothing may be drawn then; writePdf() gives up on
        // false.
        if (!m_painter.begin(&m_writer))
            return false;
        // From here on one unit is a point: 1200 / 72 makes about 16.67 device dots of it. The
        // drawing methods count on this scale and pass points straight to the painter.
        m_painter.scale(kResolution / 72.0, kResolution / 72.0);
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setRenderHint(QPainter::TextAntialiasing, true);
        return true;
    }

    void end()
    {
        // newPage() numbers a page only when leaving it, so the last page gets its number here,
        // while the painter is still active.
        footer();
        m_painter.end();
    }

    QPainter &painter() { return m_painter; }
    double y() const { return m_y; }
    // Moves down without looking for room; the page break, if one is due, comes with the next
    // ensure().
    void skip(double points) { m_y += points; }

    void newPage()
    {
        // The footer belongs to the page being left, so it is drawn before the writer turns the
        // page and before m_page grows. The first number printed is therefore 2, on the page after
        // the title.
        footer();
        m_writer.newPage();
        ++m_page;
        m_y = kTop;
    }

    // Room for `height` points on this page, else a new one.
    void ensure(double height)
    {
        // At y = 720 a request for 60 points gives 780, past 770.99, and turns the page. The
        // second condition keeps a block taller than the page from leaving an empty page behind:
        // at the top of a page it is drawn where it stands.
        if (m_y + height > kBottom && m_y > kTop)
            newPage();
    }

    // Wrapped text, line by line, so that a long paragraph goes on over the page.
    void paragraph(const QString &text, const QFont &font, const QColor &colour = Qt::black,
                   double indent = 0, Qt::Alignment align = Qt::AlignLeft, double after = 3)
    {
        QTextLayout layout(text, font, &m_writer);
        QTextOption option(align);
        // A word longer than the line is broken inside rather than run past the margin, which
        // matters for text the student typed.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QTextLine> lines;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // The indent is taken off the width as well as added to x, so the right edge stays at
            // kRight whatever the indent.
            line.setLineWidth(kWidth - indent);
            // Each line stays at the layout's origin, because draw() adds the line's own position
            // to the point it is given. The height on the page comes from m_y alone, which lets a
            // line land on the next page.
            line.setPosition(QPointF(0, 0));
            lines << line;
        }
        layout.endLayout();
        m_painter.setPen(colour);
        for (const QTextLine &line : std::as_const(lines)) {
            // Lines are spaced at 1.15 of their height, so one 16 points high takes 18.4. Room is
            // asked for line by line, and a page break falls between two lines, never through one.
            const double height = line.height() * 1.15;
            ensure(height);
            line.draw(&m_painter, QPointF(kLeft + indent, m_y));
            m_y += height;
        }
        m_y += after;
    }

    void heading(const QString &text)
    {
        // More room than the heading itself takes, so that it does not stand alone at the foot of
        // a page with its text on the next one.
        ensure(60);
        m_y += 8;
        paragraph(text, serif(15, true), Qt::black, 0, Qt::AlignLeft, 6);
    }

    // A picture drawn by the program's own drawing code, `scale` points to its pixel, at x.
    void canvas(const Canvas &drawing, double x, double scale)
    {
        // The saved state brings back the scale in points after the picture's own shift and scale.
        // m_y is not moved: the caller asks for room beforehand and skips the height afterwards,
        // which lets two pictures stand side by side.
        m_painter.save();
        m_painter.translate(x, m_y);
        m_painter.scale(scale, scale);
        drawing.paint(m_painter);
        m_painter.restore();
    }

    // One row of a table: texts in columns of the given widths, each cell framed.
    void tableRow(const QStringList &cells, const QList<double> &widths, const QFont &font,
                  const QColor &background = Qt::white)
    {
        constexpr double kRow = 17;
        ensure(kRow);
        double x = kLeft;
        // Set after ensure(), because a page break runs footer(), which leaves its own font and
        // pen on the painter.
        m_painter.setFont(font);
        // Stops at the shorter of the two lists, so a cell without a width is not drawn. Text is
        // not wrapped: it has to fit on one line of the 17 point row.
        for (int i = 0; i < cells.size() && i < widths.size(); ++i) {
            const QRectF cell(x, m_y, widths.at(i), kRow);
            m_painter.fillRect(cell, background);
            m_painter.setPen(QPen(Qt::black, 0.6));
            m_painter.drawRect(cell);
            m_painter.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignHCenter, cells.at(i));
            x += widths.at(i);
        }
        m_y += kRow;
    }

private:
    // Every page but the title page shows its number at the foot.
    void footer()
    {
        if (m_page == 1)
            return;
        m_painter.setPen(Qt::black);
        m_painter.setFont(sans(10));
        // The box runs from y = 790.19 to 806.19, clear of the text area's end at 770.99.
        m_painter.drawText(QRectF(kLeft, kFooterBaseline - 12, kWidth, 16),
                           Qt::AlignHCenter | Qt::AlignBottom, QString::number(m_page));
    }

    // Borrowed from the caller: the writer has to outlive this object, whose painter draws on it.
    QPdfWriter &m_writer;
    QPainter m_painter;
    int m_page = 1;
    double m_y = kTop;
};

void titlePage(Document &doc, const coder::LabWork &work, const QString &levelText)
{
    const auto centred = [&doc](const QString &text, const QFont &font, double after = 4) {
        doc.paragraph(text, font, Qt::black, 0, Qt::AlignHCenter, after);
    };
    centred(artwork::titleInstitution(), serif(14, true));
    centred(artwork::titleDepartment(), serif(14), 0);
    doc.skip(200);
    centred(QStringLiteral("ОТЧЕТ"), serif(22, true), 8);
    centred(QStringLiteral("по лабораторной работе"), serif(16), 4);
    centred(QStringLiteral("«Кодирование АИМ отсчета в кодере системы передачи ИКМ-30»"), serif(16, true), 0);
    doc.skip(150);
    // A work without a valid date is dated with the day the document is made.
    const QDate date = work.date.isValid() ? work.date.date() : QDate::currentDate();
    const QString unset = QStringLiteral("—");
    const QList<std::pair<QString, QString>> rows{
        {QStringLiteral("Выполнил(а):"), work.name.trimmed().isEmpty() ? unset : work.name.trimmed()},
        {QStringLiteral("Учебная группа:"), work.group.trimmed().isEmpty() ? unset : work.group.trimmed()},
        {QStringLiteral("Вариант:"),
         QStringLiteral("%1 (уровень АИМ отсчета %2 у.е.)").arg(work.variant).arg(levelText)},
        {QStringLiteral("Дата:"), date.toString(QStringLiteral("dd.MM.yyyy"))},
    };
    for (const auto &[label, value] : rows) {
        // The block starts 200.94 points in, a little left of the middle, which leaves 280.94
        // points for a label and its value before the line wraps.
        doc.paragraph(label + QLatin1Char(' ') + value, serif(14), Qt::black, kWidth / 2 - 40, Qt::AlignLeft,
                      4);
    }
}

void goalSection(Document &doc)
{
    doc.heading(QStringLiteral("1. Цель работы"));
    for (const QString &paragraph : pagetexts::goalPage(0))
        doc.paragraph(paragraph.trimmed(), serif(13), Qt::black, 0, Qt::AlignJustify);
}

void schemeSection(Document &doc, double level)
{
    doc.heading(QStringLiteral("2. Структурная схема кодера СП ИКМ-30"));
    const SchemeFrame frame = schemeFrame(level);
    Canvas scheme(310, 382);
    diagram::drawDiagram(scheme);
    // The code word at the output of Ф, as the scheme tab leaves it at the run's end.
    if (frame.comparatorOutput) {
        // Written after the diagram is drawn, so that it lies on top of it. A frame without an
        // output leaves the plain diagram.
        scheme.font = fonts::sans(10);
        scheme.fontColor = diagram::Red;
        scheme.brush = Canvas::Brush{Qt::white, false};
        scheme.textOut(diagram::CodeWordPlace.x(), diagram::CodeWordPlace.y(), *frame.comparatorOutput);
    }
    constexpr double kScale = 1.15;
    // A picture cannot go on over the page as text does, so its whole height is asked for at once:
    // 382 * 1.15 = 439.3 points, and 30 more to keep the caption with it.
    doc.ensure(382 * kScale + 30);
    doc.canvas(scheme, kLeft + (kWidth - 310 * kScale) / 2, kScale);
    doc.skip(382 * kScale + 6);
    doc.paragraph(QStringLiteral("Рисунок 1 – Структурная схема кодера; на выходе Ф – кодовая комбинация "
                                 "отсчета варианта"),
                  serif(12, false, true), Qt::black, 0, Qt::AlignHCenter);
}

void handSection(Document &doc, const coder::LabWork &work, const QString &levelText)
{
    doc.heading(QStringLiteral("3. Ручное преобразование заданного уровня АИМ отсчета"));
    doc.paragraph(
        QStringLiteral("Вариант %1: уровень АИМ отсчета Uотсчета = %2 у.е.").arg(work.variant).arg(levelText),
        serif(13));
    doc.skip(4);
    // The field's number is the index into both the typed answers and the verdicts, so the three
    // must keep the same order.
    for (int i = 0; i < coder::LabWork::FieldCount; ++i) {
        const auto field = coder::LabWork::Field(i);
        const coder::LabWork::Verdict &verdict = work.verdicts.at(std::size_t(i));
        const QString typed = work.typed.at(std::size_t(i)).trimmed();
        // Whether the answer was checked is asked first: the value of `right` counts only for a
        // checked one. The colour below is chosen in the same order, so the word and its colour
        // agree.
        const QString mark = !verdict.checked ? QStringLiteral("не проверено")
                             : verdict.right  ? QStringLiteral("верно")
                                              : QStringLiteral("неверно");
        const QColor colour = !verdict.checked ? kUncheckedColour
                              : verdict.right  ? kRightColour
                                               : kWrongColour;
        // Keeps the answer and its mark on one page; a diagnosis may still go on over the break.
        doc.ensure(40);
        doc.paragraph(fieldName(field) + QStringLiteral(": ") +
                          (typed.isEmpty() ? QStringLiteral("(не заполнено)") : typed),
                      serif(13, true), Qt::black, 0, Qt::AlignLeft, 1);
        doc.paragraph(mark, serif(13, true), colour, 18, Qt::AlignLeft, 1);
        if (verdict.checked && !verdict.right && !verdict.diagnosis.isEmpty())
            for (const QString &line : verdict.diagnosis.split(QLatin1Char('\n')))
                doc.paragraph(line, serif(12, false, true), Qt::black, 18, Qt::AlignJustify, 1);
        doc.skip(5);
    }
    doc.paragraph(
        QStringLiteral("Верно: %1 из %2.").arg(work.rightCount()).arg(int(coder::LabWork::FieldCount)),
        serif(13, true));
}

void programSection(Document &doc, double level, const QString &levelText)
{
    doc.heading(QStringLiteral("4. Программное преобразование АИМ отсчета в 8-разрядную кодовую комбинацию"));
    doc.paragraph(QStringLiteral("Такты кодирования отсчета Uотсчета = %1 у.е.").arg(levelText), serif(13),
                  Qt::black, 0, Qt::AlignLeft, 4);
    // The columns add up to 472 points, within the 481.88 of the text's width. Wider columns would
    // have to be balanced by narrower ones.
    const QList<double> widths{38, 100, 108, 136, 90};
    doc.tableRow({QStringLiteral("Такт"), QStringLiteral("Пробный разряд"),
                  QStringLiteral("Эталон Uэ.с., у.е."), QStringLiteral("Сравнение"),
                  QStringLiteral("Решение")},
                 widths, sans(10, true), QColor(0xe8, 0xe8, 0xe8));
    coder::CodingRun run;
    // Starts over the value read back from the text, as startRun() does, so the table and the
    // plots tell of the same sample. The level itself is used only if the text does not read.
    run.start(sampleentry::readLevel(levelText).value_or(level));
    const QString magnitude = narration::magnitudeText(levelText);
    // Eight steps make the code word, one bit each; result() is taken only after them, and the
    // error analysis below uses the same finished run.
    for (int k = 1; k <= 8; ++k) {
        const coder::ClockCycle cycle = run.step();
        const QString bit = QStringLiteral("Р%1").arg(cycle.bit);
        // The sign cycle weighs the sample itself against zero; the others its magnitude.
        const QString comparison =
            cycle.bit == 1
                ? levelText + QLatin1Char(' ') + narration::relationSign(cycle.outcome) + QStringLiteral(" 0")
                : magnitude + QLatin1Char(' ') + narration::relationSign(cycle.outcome) + QLatin1Char(' ') +
                      QString::number(std::abs(cycle.trialReference));
        doc.tableRow({QString::number(cycle.bit), bit + QStringLiteral(" = 1"),
                      QString::number(cycle.trialReference), comparison,
                      bit + QStringLiteral(" = ") + narration::digit(cycle.digit)},
                     widths, sans(10));
    }
    const coder::CodedSample coded = run.result();
    doc.skip(6);
    doc.paragraph(QStringLiteral("Кодовая комбинация: %1").arg(coded.codeWord()), serif(13, true));

    // The plots come from a second run, made by a walkthrough over the same level; the run above
    // serves the table, the code word and the error analysis.
    const CodingFrame frame = codingFrame(level);
    Canvas plot(CodingView::kPlotSize.width(), CodingView::kPlotSize.height());
    Canvas levelPlot(CodingView::kLevelPlotSize.width(), CodingView::kLevelPlotSize.height());
    CodingView::drawPlot(plot, frame);
    CodingView::drawLevelPlot(levelPlot, frame);
    const double gap = 10;
    // One scale for both plots, chosen so that they and the gap fill the width exactly. With plots
    // 313 and 311 pixels wide it would be 471.88 / 624, about 0.756 points to a pixel.
    const double scale = (kWidth - gap) / (plot.width() + levelPlot.width());
    const double height = std::max(plot.height(), levelPlot.height()) * scale;
    doc.ensure(height + 40);
    doc.canvas(plot, kLeft, scale);
    doc.canvas(levelPlot, kLeft + plot.width() * scale + gap, scale);
    doc.skip(height + 6);
    doc.paragraph(QStringLiteral("Рисунок 2 – Поиск сегмента по дереву эталонов (слева) и уровня квантования "
                                 "внутри сегмента (справа)"),
                  serif(12, false, true), Qt::black, 0, Qt::AlignHCenter, 8);

    doc.paragraph(QStringLiteral("Анализ ошибки квантования"), serif(13, true));
    for (const QString &line : erroranalysis::lines(coded, run.sample(), levelText)) {
        // A blank line of the analysis becomes a gap of 6 points instead of a full empty line.
        if (line.trimmed().isEmpty())
            doc.skip(6);
        else
            doc.paragraph(line.trimmed(), serif(13), Qt::black, 0, Qt::AlignJustify);
    }
}

void conclusionsSection(Document &doc, const coder::LabWork &work)
{
    doc.heading(QStringLiteral("5. Выводы"));
    const QString text = work.conclusions.trimmed();
    if (text.isEmpty()) {
        doc.paragraph(QStringLiteral("(выводы не записаны)"), serif(13, false, true), kUncheckedColour);
        return;
    }
    // Each line the student typed becomes a paragraph. An empty one still takes a line's height,
    // so blank lines between paragraphs are kept.
    for (const QString &paragraph : text.split(QLatin1Char('\n')))
        doc.paragraph(paragraph.trimmed(), serif(13), Qt::black, 0, Qt::AlignJustify);
}

} // namespace

namespace labdocument
{

bool writePdf(const coder::LabWork &work, const QString &path, QString *error)
{
    // The document is built in memory, so the target file is not touched until the whole PDF has
    // been made.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        // The page has no margins of its own because Document measures its margins from the
        // sheet's edge; any set here would shift everything drawn.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QStringLiteral("Отчет по лабораторной работе: %1").arg(work.name.trimmed()));
        writer.setCreator(QStringLiteral("ИКМ-30"));
        // Declared after the writer and so destroyed before it. Both are gone at the end of this
        // block, before the buffer's bytes are saved.
        Document doc(writer);
        if (!doc.begin()) {
            if (error)
                *error = QStringLiteral("Отчет не удалось составить: страница PDF не открывается.");
            return false;
        }
        // One text of the level for the title, the hand work and the table, so they quote it
        // alike; the scheme section gets the number and makes the same text in startRun().
        const QString levelText = sampleentry::normalisedText(work.level);
        titlePage(doc, work, levelText);
        doc.newPage();
        goalSection(doc);
        schemeSection(doc, work.level);
        handSection(doc, work, levelText);
        programSection(doc, work.level, levelText);
        conclusionsSection(doc, work);
        doc.end();
    }
    try {
        // saveFile() reports failure by throwing IoError, which is turned here into false and a
        // message. The caller may pass a null `error` when it does not need the text.
        saveFile(path, buffer.data());
    } catch (const IoError &e) {
        if (error)
            *error = QStringLiteral("Отчет не сохранен в файл \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(e.fileName()), e.reason());
        return false;
    }
    return true;
}

} // namespace labdocument
