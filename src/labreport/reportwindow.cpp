// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "labreport/reportwindow.h"

#include "base/labsettings.h"
#include "coder/sampleentry.h"
#include "labreport/labdocument.h"
#include "narration/handcheck.h"
#include "quiz/cp1251validator.h"
#include "quiz/labsubmit.h"
#include "toolkit/button.h"
#include "toolkit/fonts.h"
#include "toolkit/labels.h"
#include "toolkit/msgbox.h"
#include "toolkit/palette.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWindow>

#include <algorithm>

namespace
{

using Field = coder::LabWork::Field;

// The validator is a child of the field and the field a child of parent, so Qt deletes all of them
// with the window and callers keep plain pointers. The name becomes the objectName and has to stay
// Latin-1, as QLatin1String reads it.
QLineEdit *makeField(QWidget *parent, const char *name, const QRect &place)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(place);
    // What the class's report and the document store: its code page's characters only.
    field->setValidator(new Cp1251Validator(field));
    return field;
}

QPlainTextEdit *makeBox(QWidget *parent, const char *name, const QRect &place)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control instead of putting a tab character in the text, which the
    // window's keyboard order needs to get past the conclusions.
    box->setTabChangesFocus(true);
    return box;
}

// The calculation's fields as the lab's pages ask for them, top to bottom.
struct CalculationRow {
    const char *fieldName;
    const char *labelName;
    const char *caption;
};

// The rows must stand in the order of coder::LabWork::Field. createCalculationFields stores the
// control of row i at index i, and later the same array is read by Field, so two swapped rows
// would send a student's text to the wrong verdict without any compile error. The captions hold
// Cyrillic and are read as UTF-8.
const std::array<CalculationRow, coder::LabWork::FieldCount> kCalculationRows{{
    {"EditCode", "LabelCode", "Кодовая комбинация Р1..Р8:"},
    {"EditReference", "LabelReference", "Эталонный сигнал Uэ.с., у.е.:"},
    {"EditError", "LabelError", "Ошибка квантования кодера, у.е.:"},
    {"EditCorrected", "LabelCorrected", "Uэ.с. после коррекции, у.е.:"},
    {"EditCorrectedError", "LabelCorrectedError", "Ошибка после коррекции, у.е.:"},
}};

} // namespace

// The order of the calls matters. The keyboard order and the signal connections need the controls
// to exist, and setVariants comes last because it ends in showWork, which touches the caption, the
// calculation fields, the diagnosis box and the buttons.
ReportWindow::ReportWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), QStringLiteral("Отчёт о работе"), kFormWidth, kFormHeight, parent,
           Qt::Dialog)
{
    createStudentFields();
    createCalculationFields();
    createTextBoxes();
    createButtons();
    setKeyboardOrder();
    connectInput();
    setVariants(variants::inUse(labsettings::current().variants));
}

void ReportWindow::createStudentFields()
{
    labels::makeLabel(this, "LabelName", QStringLiteral("Фамилия, И.О.:"), 8, 11, fonts::sans(11));
    m_nameField = makeField(this, "EditName", {112, 8, 200, 21});
    labels::makeLabel(this, "LabelGroup", QStringLiteral("Группа:"), 328, 11, fonts::sans(11));
    m_groupField = makeField(this, "EditGroup", {384, 8, 184, 21});
    labels::makeLabel(this, "LabelVariant", QStringLiteral("Вариант:"), 8, 39, fonts::sans(11));
    m_variantBox = new QSpinBox(this);
    m_variantBox->setObjectName(QStringLiteral("SpinVariant"));
    m_variantBox->setGeometry(112, 36, 56, 21);
    m_levelCaption = labels::makeLabel(this, "LabelLevel", QString(), 176, 39, fonts::sans(11, true));
    // The caption is made empty and gets its text from showWork, so its width is set by hand: 176
    // + 392 = 568, the right edge of the group field above it (384 + 184).
    m_levelCaption->setFixedWidth(392);
}

void ReportWindow::createCalculationFields()
{
    labels::makeLabel(this, "LabelCalculation", QStringLiteral("Предварительный расчет"), 8, 68,
                      fonts::sans(11, true));
    for (int i = 0; i < coder::LabWork::FieldCount; ++i) {
        const CalculationRow &row = kCalculationRows[static_cast<std::size_t>(i)];
        // Rows stand 26 pixels apart from 88: row 0 at 88, row 4 at 192. A field is 21 high, so
        // row 4 ends at 213, clear of the conclusions caption at 224.
        const int y = 88 + 26 * i;
        labels::makeLabel(this, row.labelName, QString::fromUtf8(row.caption), 8, y + 3, fonts::sans(11));
        m_calculationFields[static_cast<std::size_t>(i)] = makeField(this, row.fieldName, {224, y, 104, 21});
    }
    // These pointers are second names for the controls in the array, not further controls. The
    // array serves the loops and the lookup by Field.
    m_codeWordField = m_calculationFields[Field::CodeWord];
    m_referenceField = m_calculationFields[Field::Reference];
    m_errorField = m_calculationFields[Field::Error];
    m_correctedField = m_calculationFields[Field::CorrectedReference];
    m_correctedErrorField = m_calculationFields[Field::CorrectedError];
    m_codeWordField->setMaxLength(16); // eight digits, with blanks between groups if the student likes
}

void ReportWindow::createTextBoxes()
{
    labels::makeLabel(this, "LabelConclusions", QStringLiteral("Выводы:"), 8, 224, fonts::sans(11, true));
    m_conclusionsBox = makeBox(this, "MemoConclusions", {8, 242, 320, 120});
    labels::makeLabel(this, "LabelDiagnosis", QStringLiteral("Результат проверки:"), 340, 68,
                      fonts::sans(11, true));
    m_diagnosisBox = makeBox(this, "MemoDiagnosis", {340, 88, 228, 274});
    m_diagnosisBox->setReadOnly(true);
    QPalette palette = m_diagnosisBox->palette();
    // The read-only box takes the button colour as its background, so it does not look like a
    // place to type.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    m_diagnosisBox->setPalette(palette);
}

void ReportWindow::createButtons()
{
    m_checkButton = makeButton(this, "ButtonCheck", QStringLiteral("&Проверить"), QRect(8, 372, 120, 36),
                               fonts::sans(11, true));
    m_showButton = makeButton(this, "ButtonShow", QStringLiteral("Показать в работе"),
                              QRect(136, 372, 144, 36), fonts::sans(11, true));
    m_saveButton = makeButton(this, "ButtonSave", QStringLiteral("&Сохранить отчёт..."),
                              QRect(288, 372, 168, 36), fonts::sans(11, true));
    m_submitButton = makeButton(this, "ButtonSubmit", QStringLiteral("С&дать"), QRect(464, 372, 104, 36),
                                fonts::sans(11, true));
    connect(m_checkButton, &QPushButton::clicked, this, &ReportWindow::checkCalculation);
    connect(m_showButton, &QPushButton::clicked, this, &ReportWindow::showInLab);
    connect(m_saveButton, &QPushButton::clicked, this, &ReportWindow::askAndSaveReport);
    connect(m_submitButton, &QPushButton::clicked, this, &ReportWindow::submitWork);
}

void ReportWindow::setKeyboardOrder()
{
    QList<QWidget *> order{m_nameField, m_groupField, m_variantBox};
    for (QLineEdit *field : m_calculationFields)
        order << field;
    order << m_conclusionsBox << m_checkButton << m_showButton << m_saveButton << m_submitButton;
    // Each call places one control after its predecessor, so the pairs have to be joined from
    // first to last for the chain to hold.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    // The diagnosis box is left out of the Tab chain, yet a click still gives it the focus, so its
    // text can be selected and copied.
    m_diagnosisBox->setFocusPolicy(Qt::ClickFocus);
}

// Input flows one way, from a control into m_work and then through showWork to the display.
// showWork never sets the text of a control connected here, so a change cannot set off another
// round of signals. Name and group call showWork because the submit button depends on them.
void ReportWindow::connectInput()
{
    connect(m_nameField, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_work.name = text;
        showWork();
    });
    connect(m_groupField, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_work.group = text;
        showWork();
    });
    connect(m_variantBox, &QSpinBox::valueChanged, this, &ReportWindow::takeVariant);
    for (int i = 0; i < coder::LabWork::FieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        connect(m_calculationFields[field], &QLineEdit::textChanged, this,
                [this, field](const QString &text) {
                    m_work.typed[field] = text;
                    // Only this field's verdict is dropped; the other fields keep their marks, as
                    // their text has not changed.
                    m_work.verdicts[field] = {};
                    showWork();
                });
    }
    // The conclusions decide no mark and no button state, so the text is just stored.
    connect(m_conclusionsBox, &QPlainTextEdit::textChanged, this,
            [this] { m_work.conclusions = m_conclusionsBox->toPlainText(); });
}

void ReportWindow::setVariants(const QList<variants::Variant> &list)
{
    m_variants = list;
    // An empty list leaves the range 1..1. Otherwise the range runs from the lowest to the highest
    // number whatever the list's order, so numbers 1, 2 and 5 also let the student pick 3;
    // takeVariant then finds no variant and showWork says so.
    int lowest = 1, highest = 1;
    if (!list.isEmpty()) {
        const auto [first, last] = std::minmax_element(
            list.cbegin(), list.cend(),
            [](const variants::Variant &a, const variants::Variant &b) { return a.number < b.number; });
        lowest = first->number;
        highest = last->number;
    }
    // setRange may move the current value and emit valueChanged. The blocker holds that back, and
    // the direct call below takes the variant exactly once, also when the number stays the same
    // but the new list gives it another level.
    const QSignalBlocker blocker(m_variantBox);
    m_variantBox->setRange(lowest, highest);
    takeVariant(m_variantBox->value());
}

// setText emits textChanged, and the handlers from connectInput carry the text into m_work, so
// nothing is written there directly.
void ReportWindow::setStudent(const QString &name, const QString &group)
{
    m_nameField->setText(name);
    m_groupField->setText(group);
}

void ReportWindow::takeVariant(int number)
{
    const variants::Variant *variant = variants::find(m_variants, number);
    m_work.variant = number;
    m_work.level = variant ? variant->level : 0.0;
    // An empty levelText is the mark of an unknown variant, and the other methods test it. The
    // level cannot serve for that, since 0.0 may be a real level.
    m_work.levelText = variant ? sampleentry::normalisedText(variant->level) : QString();
    // Every verdict was reached for the previous level, so all go; the typed texts stay and can be
    // checked again.
    m_work.verdicts = {};
    showWork();
}

void ReportWindow::showWork()
{
    const bool known = !m_work.levelText.isEmpty();
    m_levelCaption->setText(
        known ? QStringLiteral("уровень отсчета %1 у.е.").arg(m_work.levelText)
              : QStringLiteral("варианта %1 нет в списке преподавателя").arg(m_work.variant));
    for (int i = 0; i < coder::LabWork::FieldCount; ++i)
        markField(static_cast<Field>(i));
    m_diagnosisBox->setPlainText(handcheck::diagnosisLines(m_work).join(QLatin1Char('\n')));
    m_checkButton->setEnabled(known);
    m_showButton->setEnabled(known);
    m_saveButton->setEnabled(known);
    // Submitting needs a name and a group besides a known variant, and blanks alone do not count.
    // Saving the document asks for the variant only.
    m_submitButton->setEnabled(known && !m_work.name.trimmed().isEmpty() &&
                               !m_work.group.trimmed().isEmpty());
}

void ReportWindow::markField(coder::LabWork::Field field)
{
    QLineEdit *edit = m_calculationFields[field];
    const coder::LabWork::Verdict &verdict = m_work.verdicts[field];
    // Starting from the window's palette rather than the field's own is what removes an old mark:
    // a field without a verdict gets its ordinary background back.
    QPalette palette = this->palette();
    if (verdict.checked)
        palette.setColor(QPalette::Base, verdict.right ? colours::kRightField : colours::kWrongField);
    edit->setPalette(palette);
    edit->setToolTip(verdict.checked && !verdict.right ? verdict.diagnosis : QString());
}

void ReportWindow::checkCalculation()
{
    if (m_work.levelText.isEmpty())
        return;
    // The verdicts of all fields are replaced together, then showWork paints the marks and fills
    // the diagnosis box.
    m_work.verdicts = handcheck::check(m_work.level, m_work.typed);
    showWork();
}

void ReportWindow::showInLab()
{
    if (!m_work.levelText.isEmpty())
        emit labRequested(m_work.level);
}

// Saving and submitting both pass through here, so each works with fresh verdicts and its own
// date. Without a known variant the check returns early and only the date is set.
void ReportWindow::completeWork()
{
    checkCalculation();
    m_work.date = m_now();
}

void ReportWindow::askAndSaveReport()
{
    const QString suggested = QStringLiteral("отчёт, вариант %1.pdf").arg(m_work.variant);
    QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить отчёт"),
                                                    QDir::current().filePath(suggested),
                                                    QStringLiteral("Документ PDF (*.pdf)"));
    // An empty name means the dialog was cancelled. A name typed without a suffix gets .pdf below;
    // one that has a suffix is kept as typed.
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    saveReport(fileName);
}

// This part opens no file dialog, so it can be called with a ready path; a failure is both shown
// in a box and returned as false.
bool ReportWindow::saveReport(const QString &path)
{
    completeWork();
    QString error;
    if (labdocument::writePdf(m_work, path, &error))
        return true;
    msgbox::error(error, this);
    return false;
}

void ReportWindow::submitWork()
{
    completeWork();
    labsubmit::submit(this, m_work);
}

void ReportWindow::onClosing()
{
    // Like the table of reference signals, closing the report returns to the lab work.
    hide();
}

// m_owner is a QPointer and reads as null once the owner is destroyed; the window then shows
// without a transient parent. The link is renewed at each showing, because it needs the native
// window handle, which may not exist earlier.
void ReportWindow::showEvent(QShowEvent *event)
{
    // As the table of reference signals: an owned dialog, kept above the lab window.
    if (m_owner && windowHandle())
        windowHandle()->setTransientParent(m_owner->window()->windowHandle());
    Form::showEvent(event);
}
