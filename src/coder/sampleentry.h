// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class QRandomGenerator;

// The sample level a student types in conventional units (у.е.): reading, the far-out-of-range
// replacement, the normalised text, and the compressed ordinate that places a level on the
// amplitude plot. The dialogue itself (input box, messages) belongs to the lab-work window.
namespace sampleentry
{

inline QString inputCaption()
{
    return QStringLiteral("Ввод данных");
}
inline QString inputPrompt()
{
    return QStringLiteral("Введите уровень отсчёта в условных единицах.");
}
inline QString formatErrorText()
{
    return QStringLiteral("Неверный формат числа!\n\rЧисло может быть задано в форматах:\n\r"
                          "(например) ±1037,24 или ±1,03724e+03");
}
inline QString farOutOfRangeText()
{
    return QStringLiteral("А вам не кажется, что в реальных условиях\n\rпревышение порога "
                          "ограничения во много\n\rраз приведет к повреждению аппаратуры?");
}
inline QString changeLevelQuestion()
{
    return QStringLiteral("Вы действительно хотите изменить значение уровня отсчёта?");
}

// Beyond this magnitude a typed level is taken for a joke and replaced by a random one; up to it
// even an overloading level is coded as typed, so the student can see the limiter at work.
constexpr double kLargestTypedLevel = 9999;
// The random replacement runs a little past Uогр = 2048 on both sides, so it may overload too.
constexpr int kRandomLowest = -2100;
constexpr int kRandomHighest = 2099;

// A finite number written with a decimal comma, or nothing ("1037.24", "inf", "1e400", "").
std::optional<double> readLevel(const QString &text);

bool isFarOutOfRange(double level);

// Uniform over kRandomLowest .. kRandomHighest.
int randomLevel(QRandomGenerator &generator);
int randomLevel();

// The text the level field shows: fixed with two decimals after rounding to six significant
// digits, then rewritten in the shortest general form ("171", "12,35", "-0,5", "0").
QString normalisedText(double level);

// Compressed ordinate in plot rows of one segment each: ±1 at ±16 у.е., ±2 at ±32, ... ±8 at ±2048,
// linear inside each segment; an overload is squeezed to at most about 0.25 beyond ±8.
double compressedOrdinate(double level);

} // namespace sampleentry
