// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/labwindow.h"

#include "coder/sampleentry.h"
#include "lab/amplitudeplot.h"
#include "lab/codingview.h"
#include "lab/codingwalkthrough.h"
#include "lab/referencetablewindow.h"
#include "narration/erroranalysis.h"
#include "scheme/schemesteps.h"
#include "scheme/schemetab.h"
#include "scheme/schemeview.h"
#include "toolkit/artwork.h"
#include "toolkit/fonts.h"
#include "toolkit/labels.h"
#include "toolkit/msgbox.h"
#include "toolkit/narrationbox.h"
#include "toolkit/palette.h"
#include "toolkit/picturebox.h"
#include "toolkit/shape.h"
#include "toolkit/tabcontrol.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <array>

namespace
{

// A read-only field that shows text but is never reached by the Tab key.
QLineEdit *makeField(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *field = new QLineEdit(text, parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(x, y, 65, 21);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, int x, int y, int w, int h,
                        const QIcon &glyph = QIcon(), const QSize &glyphSize = QSize())
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, y, w, h);
    button->setFont(fonts::sans(11, true));
    if (!glyph.isNull()) {
        // The size is applied along with a glyph, so callers without one can leave out both
        // arguments.
        button->setIcon(glyph);
        button->setIconSize(glyphSize);
    }
    return button;
}

} // namespace

LabWindow::LabWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), QStringLiteral("Выполнение работы"), kFormWidth, kFormHeight, parent),
      m_levelBox(sampleentry::inputCaption(), sampleentry::inputPrompt(), this)
{
    // Created in this order, which is also the order the controls overlap in.
    createSampleFields();
    createNarrationBox();
    createButtons();
    createTabs();
    // Needs the panels from createTabs(), which are the parents of the pictures.
    createPictures();
    createBalloon();
    createReportButton();
    setKeyboardOrder();
    createTimers();
    // Comes last because it hands the narration box, pictures, scheme panel, balloon and timers to
    // the objects that draw on them; each of these has to exist by then.
    createWalkthroughs();
}

void LabWindow::createSampleFields()
{
    m_sampleCaption =
        labels::makeLabel(this, "Label68", QStringLiteral("Заданный отсчет:"), 8, 10, fonts::sans(13));
    m_sampleField = makeField(this, "Edit1", m_session.sampleText(), 152, 8);
    // The field is read-only, so clicks on it are caught in eventFilter() and lead to the question
    // about changing the level.
    m_sampleField->installEventFilter(this);
    m_unitCaption = labels::makeLabel(this, "Label62", QStringLiteral("у.е."), 224, 10, fonts::sans(13));
    m_codeWordCaption =
        labels::makeLabel(this, "Label69", QStringLiteral("Сформированный код:"), 0, 32, fonts::sans(13));
    m_codeWordField = makeField(this, "Edit2", m_session.codeWord(), 152, 32);
    // showSession() uses the panels too, so the session must not change before createTabs() has
    // made them.
    connect(&m_session, &coder::LabSession::changed, this, &LabWindow::showSession);
}

void LabWindow::showSession()
{
    m_sampleField->setText(m_session.sampleText());
    m_codeWordField->setText(m_session.codeWord());
    const bool coding = m_session.tab() == coder::LabSession::Tab::Coding;
    const bool levelStage = m_session.levelStageShown();
    // The three panels fill the same rectangle of the tab control, so visibility decides which is
    // seen. From the level stage on, the zoomed plot takes the place of the amplitude plot.
    m_plotPanel->setVisible(coding && !levelStage);
    m_levelPanel->setVisible(levelStage);
    m_schemePanel->setVisible(!coding);
}

void LabWindow::createNarrationBox()
{
    m_narrationBox = new QPlainTextEdit(this);
    m_narrationBox->setObjectName(QStringLiteral("Memo1"));
    // The box reaches down to y = 64 + 249 = 313. The table button at y = 288 is created later and
    // so lies over its lowest 25 pixels.
    m_narrationBox->setGeometry(8, 64, kNarrowNarrationWidth, 249);
    m_narrationBox->setReadOnly(true);
    m_narrationBox->setFocusPolicy(Qt::NoFocus);
    m_narrationBox->setFrameShape(QFrame::NoFrame);
    m_narrationBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    {
        QPalette palette = m_narrationBox->palette();
        // A text box paints its background with the Base colour; taking the Button colour makes it
        // look like part of the form instead of an entry field.
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        m_narrationBox->setPalette(palette);
    }
}

void LabWindow::createButtons()
{
    m_tableButton =
        makeButton(this, "Tablica", QStringLiteral("&Таблица  эталонных  сигналов"), 8, 288, 225, 25);
    m_nextButton = makeButton(this, "BitBtn1", QStringLiteral("&Дальше"), 128, 320, 105, 41,
                              artwork::rightArrowGlyph(), {22, 22});
    m_repeatButton = makeButton(this, "BitBtn2", QStringLiteral("&Повторить"), 8, 320, 105, 41,
                                artwork::retryGlyph(), {18, 18});
    m_menuButton = makeButton(this, "BitBtn3", QStringLiteral("&Меню"), 8, 368, 105, 41,
                              artwork::returnArrowGlyph(), {20, 20});
    m_exitButton = makeButton(this, "BitBtn4", QStringLiteral("&Выход"), 128, 368, 105, 41,
                              artwork::abortGlyph(), {18, 18});
    // The walkthrough is looked up at each click, so one button serves both tabs, and the
    // connection can be made before either walkthrough exists.
    connect(m_nextButton, &QPushButton::clicked, this, [this] { shownWalkthrough().nextStep(); });
    connect(m_repeatButton, &QPushButton::clicked, this, &LabWindow::startNewRun);
    connect(m_menuButton, &QPushButton::clicked, this, [this] { returnToMenu(); });
    connect(m_exitButton, &QPushButton::clicked, this, &LabWindow::close);
    connect(m_tableButton, &QPushButton::clicked, this, &LabWindow::openReferenceTable);
}

void LabWindow::createTabs()
{
    m_tabs = new TabControl(this);
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    m_tabs->setGeometry(248, 0, 315, 409);
    m_tabs->setFont(fonts::sans(11, true));
    m_tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: 100px; }"));
    m_tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setUsesScrollButtons(false);
    m_tabs->addTab(QStringLiteral("Кодирование"));
    m_tabs->addTab(QStringLiteral("Схема "));
    // Connected after both tabs are added, so nothing emitted while they are being added reaches
    // onTabChanged().
    connect(m_tabs, &TabControl::changed, this, &LabWindow::onTabChanged);

    auto makePanel = [this](const char *name) {
        auto *panel = new QFrame(m_tabs);
        panel->setObjectName(QLatin1String(name));
        // Inside the 315 by 409 control this leaves 22 pixels at the top for the tab bar and 2 at
        // the other sides.
        panel->setGeometry(2, 22, 311, 385);
        return panel;
    };
    m_plotPanel = makePanel("Panel1");
    m_schemePanel = makePanel("Panel2");
    // A child widget does not paint its Window colour unless it fills its own background, so the
    // white set below depends on this flag.
    m_schemePanel->setAutoFillBackground(true);
    {
        QPalette palette = m_schemePanel->palette();
        palette.setColor(QPalette::Window, Qt::white);
        m_schemePanel->setPalette(palette);
    }
    // The coding plot is the one visible at the start; later showSession() decides.
    m_schemePanel->hide();
    m_levelPanel = makePanel("Panel3");
    m_levelPanel->hide();
}

void LabWindow::createPictures()
{
    m_plot = new PictureBox(m_plotPanel);
    m_plot->setObjectName(QStringLiteral("Image1"));
    m_plot->setGeometry(0, 0, 313, 385);
    // The canvas has the size of the picture box, so the drawing coordinates are the box's pixels.
    // The box is 2 pixels wider than its panel of 311, which clips the right edge.
    m_plot->canvas().resize(CodingView::kPlotSize.width(), CodingView::kPlotSize.height());
    // The labels share the panel with the picture and are made after it, so they lie over the
    // drawing.
    createPlotLabels();
    m_levelPlot = new PictureBox(m_levelPanel);
    m_levelPlot->setObjectName(QStringLiteral("Image4"));
    m_levelPlot->setGeometry(0, 0, 311, 385);
    m_levelPlot->canvas().resize(CodingView::kLevelPlotSize.width(), CodingView::kLevelPlotSize.height());
}

void LabWindow::createBalloon()
{
    // The hint balloon lies over the narration box; the scheme tab fills and shows it.
    m_hintBalloon = new Shape(Shape::Kind::RoundRect, this);
    m_hintBalloon->setObjectName(QStringLiteral("Oblachko"));
    m_hintBalloon->setGeometry(8, 72, 233, 145);
    m_hintBalloon->setBrushColor(colours::kBalloon);
    m_hintBalloon->hide();
    m_balloonText = new QPlainTextEdit(this);
    m_balloonText->setObjectName(QStringLiteral("Memo2"));
    // The text sits 8 pixels inside the balloon on every side: 233 - 2 * 8 = 217 wide and 145 - 2
    // * 8 = 129 high. Moving or resizing one of the two means changing the other.
    m_balloonText->setGeometry(16, 80, 217, 129);
    m_balloonText->setReadOnly(true);
    m_balloonText->setFocusPolicy(Qt::NoFocus);
    m_balloonText->setFrameShape(QFrame::NoFrame);
    {
        QPalette palette = m_balloonText->palette();
        // The same colour as the balloon, so the text box's rectangle does not show against the
        // rounded shape.
        palette.setColor(QPalette::Base, colours::kBalloon);
        m_balloonText->setPalette(palette);
    }
    m_balloonText->hide();
}

void LabWindow::createReportButton()
{
    // Stands in the free part of the tab bar's row: two tabs of 100 pixels from x = 248 end near
    // 448, and 458 + 105 = 563 is the tab control's right edge. It must be created after the tabs
    // to lie over them.
    m_reportButton = makeButton(this, "ButtonReport", QStringLiteral("&Отчёт..."), 458, 0, 105, 21);
    // Reached by its letter, not by the Tab key, which keeps the window's order of the step buttons.
    m_reportButton->setFocusPolicy(Qt::NoFocus);
    connect(m_reportButton, &QPushButton::clicked, this, &LabWindow::reportRequested);
}

void LabWindow::setKeyboardOrder()
{
    // Each call places its second widget after its first, so the pairs have to form a chain in
    // this order. The table button, though created first, comes last, after the four step buttons.
    setTabOrder(m_nextButton, m_repeatButton);
    setTabOrder(m_repeatButton, m_menuButton);
    setTabOrder(m_menuButton, m_exitButton);
    setTabOrder(m_exitButton, m_tableButton);
}

void LabWindow::createTimers()
{
    // The timers are created but not started here; they are passed on to the scheme tab in
    // createWalkthroughs().
    for (std::size_t i = 0; i < m_animationTimers.size(); ++i) {
        m_animationTimers[i] = new QTimer(this);
        m_animationTimers[i]->setObjectName(QStringLiteral("Timer%1").arg(i));
        m_animationTimers[i]->setInterval(kAnimationPeriodMs);
    }
}

void LabWindow::createWalkthroughs()
{
    m_coding = new CodingWalkthrough(m_session, this);
    m_codingView = std::make_unique<CodingView>(m_narrationBox, m_plot, m_levelPlot);
    // Redraws from the state after the step: stepped() comes once the session's step and run are
    // up to date, so frame() needs no arguments.
    connect(m_coding, &coder::Walkthrough::stepped, this, [this] { m_codingView->draw(m_coding->frame()); });

    SchemeControls controls;
    controls.window = this;
    controls.panel = m_schemePanel;
    controls.narration = m_narrationBox;
    controls.balloon = m_hintBalloon;
    controls.balloonText = m_balloonText;
    // Copies the timer pointers as they are now, so createTimers() has to run first; the window
    // remains the timers' parent.
    controls.timers = m_animationTimers;
    m_scheme = new SchemeTab(m_session, controls, this);
    // Both walkthroughs share the coder::Walkthrough signals, so the table's marks, the error
    // analysis and the restart work alike on either tab.
    const std::array<coder::Walkthrough *, 2> walkthroughs{m_coding, &m_scheme->steps()};
    for (coder::Walkthrough *walkthrough : walkthroughs) {
        // The table is read when the signal arrives, not when connecting, so setTable() may come
        // after the constructor but has to come before a segment is found.
        connect(walkthrough, &coder::Walkthrough::segmentFound, this,
                [this](int segment) { m_referenceTable->markSegment(segment); });
        connect(walkthrough, &coder::Walkthrough::errorAnalysisRequested, this,
                &LabWindow::showErrorAnalysis);
        connect(walkthrough, &coder::Walkthrough::restartRequested, this, &LabWindow::startNewRun);
    }
}

coder::Walkthrough &LabWindow::shownWalkthrough()
{
    if (m_session.tab() == coder::LabSession::Tab::Coding)
        return *m_coding;
    return m_scheme->steps();
}

// Defined here, where CodingView is a complete type, as destroying the object held by m_codingView
// requires.
LabWindow::~LabWindow() = default;

void LabWindow::createPlotLabels()
{
    const QFont font = fonts::sans(11);
    // A width of 0 keeps the label at its text's size; a positive one centres the text in a column
    // of that width. adjustSize() runs first, so the height still fits the font.
    auto add = [this, &font](const QString &name, const QString &caption, int x, int y, int width) {
        auto *label = new QLabel(caption, m_plotPanel);
        label->setObjectName(name);
        label->setFont(font);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->move(x, y);
        label->adjustSize();
        if (width > 0) {
            label->setFixedWidth(width);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
        label->raise();
        return label;
    };
    add(QStringLiteral("Label1"), QStringLiteral("Сигнал (усл. ед.)"), 10, 8, 0);
    // Level labels top to bottom; the names are not in that order, the texts are.
    const char *levelTexts[] = {"1024", "512", "256", "128",  "64",   "32",   "16",   "0",
                                "-16",  "-32", "-64", "-128", "-256", "-512", "-1024"};
    const int levelNames[] = {3, 4, 8, 7, 6, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    // Rows are 20 pixels apart: "1024" stands at y = 64, "0" at 64 + 20 * 7 = 204 and "-1024" at
    // 344. Both arrays need 15 entries in step with each other, since k picks the text and the
    // name together.
    for (int k = 0; k < 15; ++k)
        add(QStringLiteral("Label%1").arg(levelNames[k]), QString::fromLatin1(levelTexts[k]), 10, 64 + 20 * k,
            27);
    const char *segmentTexts[] = {"7",  "6",  "5",  "4",  "3",  "2",  "1",  "0",
                                  "-0", "-1", "-2", "-3", "-4", "-5", "-6", "-7"};
    // Segment numbers sit 10 pixels off the level rows, between the boundaries they belong to: "0"
    // at y = 194 and "-0" at 214 lie on either side of the zero row at 204.
    for (int k = 0; k < 16; ++k)
        add(QStringLiteral("Label%1").arg(18 + k), QString::fromLatin1(segmentTexts[k]), 250, 54 + 20 * k, 9);
    add(QStringLiteral("t"), QStringLiteral("t"), 264, 204, 0);
    // Created empty; beginRun() fills in the caption and fits the size.
    m_plotSideCaption = add(QStringLiteral("Label2"), QString(), 275, 40, 0);
}

bool LabWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_sampleField) {
        const auto type = event->type();
        if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A release counts if the mouse is still over the field, so pressing inside and
            // dragging off cancels the click. The position is relative to the field, which is why
            // it is compared with the field's own rect(). Returning true keeps the event from the
            // field itself.
            if (mouse->button() == Qt::LeftButton &&
                (type == QEvent::MouseButtonDblClick ||
                 m_sampleField->rect().contains(mouse->position().toPoint()))) {
                onSampleFieldClicked();
                return true;
            }
        }
    }
    return Form::eventFilter(watched, event);
}

void LabWindow::showBlockHint(const QString &hint)
{
    m_scheme->view().showHintBalloon(hint);
}

void LabWindow::onActivated()
{
    // The flag tells a return from the reference table, after which the run carries on, from a
    // fresh activation, which starts a new run. It is cleared on return, so it covers one visit to
    // the table.
    if (m_tableOpen)
        m_tableOpen = false;
    else
        startNewRun();
}

void LabWindow::startNewRun()
{
    // The instructions are set before the level is asked, so they can be read while the input box
    // is open. This also brings the box back to its narrow width after an error analysis.
    narrationbox::setTextAtWidth(
        m_narrationBox, kNarrowNarrationWidth,
        QStringLiteral("  Для того, чтобы изменить уровень отсчета, надо два раза "
                       "щелкнуть мышкой по окошку, где отображается уровень отсчета."));
    narrationbox::addLines(m_narrationBox,
                           {QStringLiteral("  Для того, чтобы начать процесс кодирования, нажмите "
                                           "кнопку со стрелкой.")});
    // The plots stand empty while the level is asked.
    m_session.restart();
    // The first reset draws step 0 while the level is still being asked, which leaves both plots
    // blank behind the input box.
    m_coding->reset();
    // showErrorAnalysis() hides the tabs, so a run started after it has to bring them back.
    m_tabs->show();
    beginRun(); // starts the run with the level typed
    // The second reset draws step 0 again, now that beginRun() has started the run: the amplitude
    // plot appears with the sample line at the new level.
    m_coding->reset();
    m_scheme->newRun();
    // The marker lines still frame the segment of the run before.
    m_referenceTable->unmark();
}

// The tab bar has already switched to the tab the student picked; the session still holds the one
// shown before.
void LabWindow::onTabChanged()
{
    using Tab = coder::LabSession::Tab;
    // With no walkthrough under way there is nothing to lose, so the tab changes without a
    // question or a new run.
    if (m_session.walkthroughUnderWay()) {
        const auto answer =
            msgbox::show(QStringLiteral("При переходе к другой панели все данные будут утеряны и кодирование "
                                        "начнется заново!\n\rПерейти к другой панели?"),
                         msgbox::Type::Warning, msgbox::Buttons::YesNo, this);
        // Any answer but Yes keeps the run. The tab bar has moved already, so it is set back to
        // the session's tab; index 0 is the coding tab, as createTabs() adds it first.
        if (answer != msgbox::Answer::Yes) {
            m_tabs->setTabIndex(m_session.tab() == Tab::Coding ? 0 : 1);
            return;
        }
        // The new run starts while the session still holds the old tab; the picked tab is set once
        // the level has been given.
        startNewRun();
    }
    // The panels follow the session's tab, which follows the picked one.
    m_session.setTab(m_tabs->tabIndex() == 0 ? Tab::Coding : Tab::Scheme);
}

void LabWindow::openReferenceTable()
{
    // The flag has to be set before the table appears, so that coming back does not start a new
    // run. The window is disabled while the table is open, and the closed() handler in setTable()
    // enables it again.
    m_tableOpen = true;
    setEnabled(false);
    m_referenceTable->showForm();
}

void LabWindow::setTable(ReferenceTableWindow *table)
{
    // Has to be called before the first run, because startNewRun() clears the table's marks
    // through this pointer.
    m_referenceTable = table;
    table->setOwner(this);
    connect(table, &ReferenceTableWindow::closed, this, [this] {
        // If the window is no longer visible when the table closes, it must not be enabled or
        // activated, nor start a run.
        if (!isVisible())
            return;
        // Enabled before it is activated, since a disabled window takes no input. With m_tableOpen
        // still set, onActivated() just clears the flag and the run continues.
        setEnabled(true);
        activateWindow();
        onActivated();
    });
}

void LabWindow::onSampleFieldClicked()
{
    const auto answer = msgbox::show(sampleentry::changeLevelQuestion(), msgbox::Type::Confirmation,
                                     msgbox::Buttons::YesNo, this);
    if (answer == msgbox::Answer::Yes)
        startNewRun();
}

void LabWindow::askLevel()
{
    // Asked again after every format error until a number comes back; Cancel returns the
    // default, which after an error is "0", so the loop always ends with a level.
    for (;;) {
        // The field shows what was typed while it is checked.
        m_session.setSampleText(m_levelBox.ask(m_session.sampleText()));
        // An empty result means the text is no number. The rejected text stays in the field while
        // the error is shown, and then "0" becomes the default of the next question.
        std::optional<double> typed = sampleentry::readLevel(m_session.sampleText());
        if (!typed) {
            msgbox::error(sampleentry::formatErrorText(), this);
            m_session.setSampleText(QStringLiteral("0"));
            continue;
        }
        double level = *typed;
        // A level too far out is not asked for again: after the message a random one takes its
        // place and goes on through the same steps as a typed one.
        if (sampleentry::isFarOutOfRange(level)) {
            msgbox::show(sampleentry::farOutOfRangeText(), msgbox::Type::Confirmation, msgbox::Buttons::Ok,
                         this);
            level = sampleentry::randomLevel();
        }
        // The run codes the level the field shows, not the one typed: the narrations quote the field.
        m_session.setSampleText(sampleentry::normalisedText(level));
        // Reads back the normalised text, so rounding done for the field also applies to the run;
        // 0.0 stands in should that text not parse.
        m_session.startRun(sampleentry::readLevel(m_session.sampleText()).value_or(0.0));
        return;
    }
}

void LabWindow::beginRun()
{
    m_plotSideCaption->setText(amplitudeplot::verticalCaption());
    // The label was sized for an empty text when it was created, so without this the caption would
    // be cut off.
    m_plotSideCaption->adjustSize();
    askLevel();
}

void LabWindow::offerLevel(double level)
{
    // Starts no run: the text becomes the default that askLevel() offers at its next question.
    m_session.setSampleText(sampleentry::normalisedText(level));
}

// Both walkthroughs end with it: the tabs give way to a wide narration box.
void LabWindow::showErrorAnalysis()
{
    // Hiding the tabs makes room for the wide box; startNewRun() undoes both the hiding and the
    // width.
    m_tabs->hide();
    // The analysis reads the session's run, so it is the same whichever tab's walkthrough asked
    // for it. The lines are joined because the box takes one text here.
    narrationbox::setTextAtWidth(
        m_narrationBox, kWideNarrationWidth,
        erroranalysis::lines(m_session.run().result(), m_session.run().sample(), m_session.sampleText())
            .join(QLatin1Char('\n')));
}
