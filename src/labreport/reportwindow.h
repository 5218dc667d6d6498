// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/labwork.h"
#include "coder/variants.h"
#include "toolkit/form.h"

#include <QDateTime>
#include <QPointer>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The report of the lab work, beside the lab window: the student's name and group, the variant the
// teacher gave, the hand calculation of its level as the lab's pages ask for it, the conclusions,
// and what the check found.
//
// A report's journey: the lab window's "&Отчёт..." shows this window over it (the registry wires
// it); the name and group come from the test the student passed in this run and may be corrected.
// Everything the student types or picks goes one way, into the window's LabWork (the variant's
// number brings its level from the variants in use); the window shows the LabWork and never reads a
// control back. "&Проверить" hands the level and the typed fields to handcheck, whose verdicts the
// LabWork keeps: the fields are marked right or wrong and the diagnosis box tells why; typing in a
// field again takes its mark off, since the verdict was about the old text. "Показать в работе"
// asks the lab to start a run at the variant's level (labRequested), so the student follows the
// walkthrough of that very level and comes back by "&Отчёт..."; nothing typed is lost meanwhile.
// "&Сохранить отчёт..." and "С&дать" check first, so the document and the class's report carry the
// verdicts of what is typed, and then hand the LabWork to labdocument and labsubmit.
class ReportWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "FormReport";

    explicit ReportWindow(QWidget *parent = nullptr);

    // The work as the window holds it; the controls show it.
    const coder::LabWork &work() const { return m_work; }

    // The variants the spin box picks from, and the student of this run, from the test passed.
    void setVariants(const QList<variants::Variant> &list);
    void setStudent(const QString &name, const QString &group);
    // The clock that dates a saved or handed-in report; replaceable so a test fixes the date.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    // Handlers.
    void checkCalculation();
    void showInLab();
    void askAndSaveReport();
    // Checks, dates and writes the report's document at path; false, told in a box, when it fails.
    bool saveReport(const QString &path);
    void submitWork();

    // The window stands beside the lab work and keeps its own lifetime; closing it returns there.
    void setOwner(QWidget *owner) { m_owner = owner; }
    void onClosing() override;

signals:
    // "Показать в работе": the lab is to start a run at this level (у.е.).
    void labRequested(double level);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createStudentFields();
    void createCalculationFields();
    void createTextBoxes();
    void createButtons();
    void setKeyboardOrder();
    void connectInput();
    // The variant of the spin box's number into the work, its verdicts dropped.
    void takeVariant(int number);
    // The work as it stands, onto the controls that show it.
    void showWork();
    void markField(coder::LabWork::Field field);
    // Checks what is typed and dates the work, before it leaves the window.
    void completeWork();

    // Controls, each with the objectName tools and tests find it by.
    QLineEdit *m_nameField = nullptr;           // "EditName": surname and initials
    QLineEdit *m_groupField = nullptr;          // "EditGroup"
    QSpinBox *m_variantBox = nullptr;           // "SpinVariant": the variant's number
    QLabel *m_levelCaption = nullptr;           // "LabelLevel": the variant's level
    QLineEdit *m_codeWordField = nullptr;       // "EditCode": P1..P8
    QLineEdit *m_referenceField = nullptr;      // "EditReference": Uэ.с.
    QLineEdit *m_errorField = nullptr;          // "EditError": the coder's error
    QLineEdit *m_correctedField = nullptr;      // "EditCorrected": Uэ.с. after the half step
    QLineEdit *m_correctedErrorField = nullptr; // "EditCorrectedError"
    QPlainTextEdit *m_conclusionsBox = nullptr; // "MemoConclusions"
    QPlainTextEdit *m_diagnosisBox = nullptr;   // "MemoDiagnosis": the check's messages
    QPushButton *m_checkButton = nullptr;       // "ButtonCheck": "&Проверить"
    QPushButton *m_showButton = nullptr;        // "ButtonShow": "Показать в работе"
    QPushButton *m_saveButton = nullptr;        // "ButtonSave": "&Сохранить отчёт..."
    QPushButton *m_submitButton = nullptr;      // "ButtonSubmit": "С&дать"
    std::array<QLineEdit *, coder::LabWork::FieldCount> m_calculationFields{}; // in LabWork::Field order

    coder::LabWork m_work;
    QList<variants::Variant> m_variants;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
    QPointer<QWidget> m_owner;
};
