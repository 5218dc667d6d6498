// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/labwork.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The lab record: a handed-in lab work as the class's report holds it, beside the tests' entries.
// Its lines begin with none of the texts a test entry begins with (no row of number signs, no
// "Тест "), so a reader that knows only tests takes them for lines of no record: it counts every
// test around them as before and notes the lines, and nothing of the record passes for a test.
//
//   (empty)
//   ====================================================================   68 equals signs
//   (empty)
//   03.01.2027 10:15:00                                                     date and time handed in
//   (empty)
//   Учебная группа: ТК-31
//   Фамилия, инициалы /или номер бригады/: Петров П.П.
//   Лабораторная работа сдана: вариант 7, уровень 171 у.е.
//   Кодовая комбинация ручного расчета: 11000101                           as typed, maybe empty
//   Верно полей ручного расчета: 4 из 5
namespace labrecord
{

inline constexpr int kSeparatorLength = 68;
inline constexpr char16_t kSeparatorChar = u'=';

// The record's lines, in the report's order; a line break typed into a name or a group would start
// a line of its own, so it is written as a space.
QStringList lines(const coder::LabWork &work, const QDateTime &when);

// The fixed texts of lines 8..10 before their values.
QString workPrefix();     // "Лабораторная работа сдана: вариант "
QString levelPrefix();    // ", уровень "
QString levelSuffix();    // " у.е."
QString codeWordPrefix(); // "Кодовая комбинация ручного расчета: "
QString rightPrefix();    // "Верно полей ручного расчета: "
QString rightSeparator(); // " из "

// Whether a file this computer kept aside (ReportFile::keepEntry) holds a lab record rather than
// a test's result: its first line that is not empty is the record's row of "=". Whatever cannot
// be read is no lab record.
bool isKeptRecord(const QString &keptFile);
// How many of the kept files hold lab records.
int keptRecordCount(const QStringList &keptFiles);

// What the student is told about the hand-in.
QString submittedMessage(const QString &file);
// The report did not take it: the file and the reason, and the offer to try again.
QString notWrittenMessage(const QString &file, const QString &reason);
// It went to a file of its own instead of the report.
QString keptAsideMessage(const QString &file);
// Neither took it: the student copies it out by hand.
QString notKeptMessage(const QString &file, const QString &reason, const QStringList &record);

} // namespace labrecord
