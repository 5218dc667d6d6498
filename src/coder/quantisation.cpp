// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coder/quantisation.h"

#include "coder/codermodel.h"
#include "coder/codingrun.h"
#include "coder/csvwriter.h"
#include "coder/numtext.h"
#include "coder/sampleentry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace quantisation
{

namespace
{

constexpr double kPi = 3.14159265358979323846;

int magnitude(const std::array<std::uint8_t, 8> &bits)
{
    int m = 0;
    for (int i = 1; i < 8; ++i)
        m = 2 * m + bits[static_cast<std::size_t>(i)];
    return m;
}

std::array<std::uint8_t, 8> wordOf(int p1, int magnitude)
{
    std::array<std::uint8_t, 8> bits{};
    bits[0] = static_cast<std::uint8_t>(p1);
    for (int i = 7; i >= 1; --i, magnitude >>= 1)
        bits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(magnitude & 1);
    return bits;
}

Coded fromRun(const coder::CodedSample &sample)
{
    return Coded{sample};
}

Coded codedWord(const std::array<std::uint8_t, 8> &bits)
{
    CoderModel model;
    model.RegisterBits = bits;
    return fromRun(coder::codedSample(model));
}

double uniform(double level, double step)
{
    const double levels = 2 * coder::kLimit / step;
    const double lowest = -levels / 2;
    const double highest = levels / 2 - 1;
    const double k = std::clamp(std::floor(level / step), lowest, highest);
    return (k + 0.5) * step;
}

double valueOf(const SnrRow &row, Quantiser quantiser)
{
    switch (quantiser) {
    case Quantiser::Alaw:
        return row.alaw;
    case Quantiser::Uniform8:
        return row.uniform8;
    case Quantiser::Uniform12:
        break;
    }
    return row.uniform12;
}

double crossing(double x0, double y0, double x1, double y1, double y)
{
    return y1 == y0 ? x1 : x0 + (y - y0) * (x1 - x0) / (y1 - y0);
}

// The test tone repeats after this many samples (1020 Hz at 8 kHz: every 400), and the measurement
// is a whole number of these periods, so the sums over one period give the whole tone's ratio.
constexpr int kToneFrequencyHz = static_cast<int>(kToneFrequency);
static_assert(kToneFrequencyHz == kToneFrequency, "the test tone's period is found from a whole frequency");
constexpr int kTonePeriod =
    static_cast<int>(kSampleRate) / std::gcd(kToneFrequencyHz, static_cast<int>(kSampleRate));
static_assert(kToneSamples % kTonePeriod == 0, "the measurement is a whole number of the tone's periods");

// sin(2π·f·n/8000 + φ) with the turns taken within one period, so that whole and half turns are
// exact however many periods lie before the sample.
double unitSine(double frequency, double phase, int n)
{
    const double turns = std::fmod(frequency * n, kSampleRate) / kSampleRate;
    return std::sin(2 * kPi * turns + phase);
}

double roundedLevel(double level)
{
    // + 0.0 turns a rounded -0 into +0.
    return std::round(level / kLevelResolution) * kLevelResolution + 0.0;
}

// The test tone of unit amplitude over one period.
const std::vector<double> &tonePeriod()
{
    static const std::vector<double> period = [] {
        std::vector<double> s(kTonePeriod);
        for (int n = 0; n < kTonePeriod; ++n)
            s[static_cast<std::size_t>(n)] = unitSine(kToneFrequency, kTonePhase, n);
        return s;
    }();
    return period;
}

// The level the lab's field shows for `level`, read back as the lab reads it.
double asTheLabTakesIt(double level)
{
    return sampleentry::readLevel(sampleentry::normalisedText(level)).value_or(level);
}

} // namespace

int Coded::code() const
{
    return bits[0] ? magnitude(bits) : -magnitude(bits);
}

Coded encode(double level)
{
    return fromRun(coder::codeSample(level));
}

CodeBook::CodeBook()
{
    // The sign cycle weighs the sample itself against the trial reference of P1 alone.
    coder::CodingRun run;
    run.start(0);
    m_signReference = run.beginCycle();
    // A trial bit is weighed against the reference of the register with that bit set and every
    // later bit still clear: the reference at which the magnitude with those bits begins.
    for (int m = 0; m < 128; ++m)
        m_begins[static_cast<std::size_t>(m)] = std::abs(codedWord(wordOf(1, m)).reference);
    m_begins[128] = coder::kLimit;
    for (int p1 = 0; p1 <= 1; ++p1)
        for (int m = 0; m < 128; ++m)
            m_words[static_cast<std::size_t>(128 * p1 + m)] = codedWord(wordOf(p1, m));
}

const CodeBook &CodeBook::instance()
{
    static const CodeBook book;
    return book;
}

const Coded &CodeBook::code(double level) const
{
    // The comparisons are the run's: "not below" keeps a bit, so -0 is positive and NaN keeps none.
    const int p1 = level >= m_signReference ? 1 : 0;
    const double a = std::fabs(level);
    int m = 0;
    for (int bit = 64; bit >= 1; bit >>= 1)
        if (a >= m_begins[static_cast<std::size_t>(m + bit)])
            m += bit;
    return word(p1, m);
}

double decodedLevel(const std::array<std::uint8_t, 8> &bits)
{
    return CodeBook::instance().word(bits[0], magnitude(bits)).decoded;
}

double alawCurve(double level)
{
    const double x = std::min(std::fabs(level) / coder::kLimit, 1.0);
    const double norm = 1 + std::log(kAlawA);
    const double y = x < 1 / kAlawA ? kAlawA * x / norm : (1 + std::log(kAlawA * x)) / norm;
    return std::copysign(128 * y, level);
}

double quantise(Quantiser quantiser, double level)
{
    switch (quantiser) {
    case Quantiser::Alaw:
        return CodeBook::instance().code(level).decoded;
    case Quantiser::Uniform8:
        return uniform(level, kUniform8Step);
    case Quantiser::Uniform12:
        break;
    }
    return uniform(level, kUniform12Step);
}

double amplitudeOfDbm0(double dbm0)
{
    return coder::kLimit * std::pow(10.0, (dbm0 - kFullLoadDbm0) / 20);
}

double sine(double amplitude, double frequency, double phase, double seconds)
{
    return amplitude * std::sin(2 * kPi * frequency * seconds + phase);
}

double sampleLevel(double amplitude, double frequency, double phase, int n)
{
    return roundedLevel(amplitude * unitSine(frequency, phase, n));
}

SnrRow snrRow(double dbm0)
{
    SnrRow row;
    row.dbm0 = dbm0;
    row.amplitude = amplitudeOfDbm0(dbm0);
    // One pass over the tone for all three quantisers, each as quantise() puts it out.
    const CodeBook &book = CodeBook::instance();
    double signal = 0, alaw = 0, uniform8 = 0, uniform12 = 0;
    for (double s : tonePeriod()) {
        const double x = row.amplitude * s;
        const double a = x - book.code(x).decoded;
        const double u8 = x - uniform(x, kUniform8Step);
        const double u12 = x - uniform(x, kUniform12Step);
        signal += x * x;
        alaw += a * a;
        uniform8 += u8 * u8;
        uniform12 += u12 * u12;
    }
    auto ratio = [signal](double noise) { return 10 * std::log10(signal / noise); };
    row.alaw = ratio(alaw);
    row.uniform8 = ratio(uniform8);
    row.uniform12 = ratio(uniform12);
    return row;
}

std::vector<Interval> intervals()
{
    // Code k begins where its reference signal lies: the weighing keeps a bit when |level| reaches
    // the reference, so every level from there up to the next word's reference gets this word.
    const CodeBook &book = CodeBook::instance();
    std::vector<Interval> out;
    out.reserve(256);
    for (int m = 127; m >= 0; --m) {
        Interval i;
        i.coded = book.word(0, m);
        i.from = -book.threshold(m + 1);
        // -0 keeps the magnitude sign: 0 itself is coded as positive.
        i.to = -book.threshold(m);
        out.push_back(i);
    }
    for (int m = 0; m < 128; ++m) {
        Interval i;
        i.coded = book.word(1, m);
        i.from = book.threshold(m);
        i.to = book.threshold(m + 1);
        out.push_back(i);
    }
    return out;
}

std::vector<SnrRow> snrCurve(double from, double to, double step)
{
    std::vector<SnrRow> rows;
    if (!(step > 0) || to < from)
        return rows;
    const int count = static_cast<int>(std::floor((to - from) / step + 1e-9)) + 1;
    std::vector<double> levels;
    for (int i = 0; i < count; ++i)
        levels.push_back(from + i * step);
    if (to - levels.back() > 1e-9 * step)
        levels.push_back(to);
    rows.reserve(levels.size());
    for (double l : levels)
        rows.push_back(snrRow(l));
    return rows;
}

const std::vector<SnrRow> &standardSnrCurve()
{
    static const std::vector<SnrRow> rows = snrCurve();
    return rows;
}

Range meetingRange(const std::vector<SnrRow> &rows, Quantiser quantiser, double required)
{
    Range best;
    std::size_t bestFirst = 0, bestLast = 0;
    std::size_t i = 0;
    while (i < rows.size()) {
        if (valueOf(rows[i], quantiser) < required) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < rows.size() && valueOf(rows[j + 1], quantiser) >= required)
            ++j;
        if (!best.met || rows[j].dbm0 - rows[i].dbm0 > rows[bestLast].dbm0 - rows[bestFirst].dbm0) {
            best.met = true;
            bestFirst = i;
            bestLast = j;
        }
        i = j + 1;
    }
    if (!best.met)
        return best;
    best.from = rows[bestFirst].dbm0;
    best.to = rows[bestLast].dbm0;
    if (bestFirst > 0) {
        const SnrRow &a = rows[bestFirst - 1], &b = rows[bestFirst];
        best.from = crossing(a.dbm0, valueOf(a, quantiser), b.dbm0, valueOf(b, quantiser), required);
    }
    if (bestLast + 1 < rows.size()) {
        const SnrRow &a = rows[bestLast], &b = rows[bestLast + 1];
        best.to = crossing(a.dbm0, valueOf(a, quantiser), b.dbm0, valueOf(b, quantiser), required);
    }
    return best;
}

std::vector<SignalSample> signalSamples(const SignalParameters &p)
{
    std::vector<SignalSample> out;
    const int count = std::max(1, static_cast<int>(std::ceil(p.milliseconds * kSampleRate / 1000 - 1e-9)));
    const CodeBook &book = CodeBook::instance();
    out.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        SignalSample s;
        s.index = n;
        s.milliseconds = n * 1000 / kSampleRate;
        s.level = sampleLevel(p.amplitude, p.frequency, p.phase, n);
        s.coded = book.code(s.level);
        s.labLevel = asTheLabTakesIt(s.level);
        if (encode(s.labLevel).bits != s.coded.bits) {
            // Rounding crossed a decision threshold (they lie on whole у.е.): the hundredth on the
            // sample's side of it is coded as the sample is.
            s.labLevel = asTheLabTakesIt(s.labLevel + (s.level < s.labLevel ? -0.01 : 0.01));
        }
        out.push_back(s);
    }
    return out;
}

QString number(double value)
{
    return numtext::general(value, 10);
}

Table characteristicTable()
{
    Table t;
    t.header = {QStringLiteral("Uвх, у.е."), QStringLiteral("Код"), QStringLiteral("Кодовая комбинация"),
                QStringLiteral("A-закон (A=87,6)")};
    for (const Interval &i : intervals()) {
        for (double level : {i.from, i.to})
            t.rows.push_back({number(level), QString::number(i.coded.code()), i.coded.codeWord(),
                              number(alawCurve(level))});
    }
    return t;
}

Table errorTable()
{
    Table t;
    t.header = {QStringLiteral("Uвх, у.е."), QStringLiteral("Uдек, у.е."), QStringLiteral("Ошибка, у.е."),
                QStringLiteral("Шаг, у.е.")};
    for (const Interval &i : intervals()) {
        for (double level : {i.from, i.to})
            t.rows.push_back({number(level), number(i.coded.decoded), number(i.coded.decoded - level),
                              QString::number(i.coded.quantStep)});
    }
    return t;
}

Table snrTable(const std::vector<SnrRow> &rows)
{
    Table t;
    t.header = {QStringLiteral("L, дБм0"), QStringLiteral("Амплитуда, у.е."), QStringLiteral("ИКМ-30, дБ"),
                QStringLiteral("Равномерный 8 бит, дБ"), QStringLiteral("Равномерный 12 бит, дБ")};
    for (const SnrRow &r : rows)
        t.rows.push_back(
            {number(r.dbm0), number(r.amplitude), number(r.alaw), number(r.uniform8), number(r.uniform12)});
    return t;
}

Table signalTable(const std::vector<SignalSample> &samples)
{
    Table t;
    t.header = {QStringLiteral("№"),
                QStringLiteral("t, мс"),
                QStringLiteral("Uотсчета, у.е."),
                QStringLiteral("Кодовая комбинация"),
                QStringLiteral("Код"),
                QStringLiteral("Сегмент"),
                QStringLiteral("Uэ.с., у.е."),
                QStringLiteral("Uдек, у.е."),
                QStringLiteral("Ошибка, у.е.")};
    // Levels and errors are whole multiples of the resolution: all their decimals are written, so
    // a level read back from the table is coded into the word beside it.
    const int decimals = static_cast<int>(std::lround(-std::log10(kLevelResolution)));
    for (const SignalSample &s : samples)
        t.rows.push_back({QString::number(s.index), number(s.milliseconds),
                          numtext::decimals(s.level, decimals), s.coded.codeWord(),
                          QString::number(s.coded.code()), QString::number(s.coded.segment),
                          QString::number(s.coded.reference), number(s.coded.decoded),
                          numtext::decimals(s.coded.decoded - s.level, decimals)});
    return t;
}

Table signalReadingTable(const std::vector<SignalSample> &samples)
{
    Table t = signalTable(samples);
    for (std::size_t r = 0; r < samples.size(); ++r) {
        const SignalSample &s = samples[r];
        t.rows[r][2] = numtext::fixed(s.labLevel, 15, 2);
        t.rows[r][8] = numtext::fixed(s.coded.decoded - s.level, 15, 2);
    }
    return t;
}

Table encodeTable(const std::vector<double> &levels)
{
    Table t;
    t.header = {
        QStringLiteral("Uотсчета, у.е."), QStringLiteral("Кодовая комбинация"), QStringLiteral("Код"),
        QStringLiteral("Сегмент"),        QStringLiteral("Шаг, у.е."),          QStringLiteral("Uэ.с., у.е."),
        QStringLiteral("Uдек, у.е."),     QStringLiteral("Ошибка, у.е.")};
    for (double level : levels) {
        const Coded c = encode(level);
        t.rows.push_back({number(level), c.codeWord(), QString::number(c.code()), QString::number(c.segment),
                          QString::number(c.quantStep), QString::number(c.reference), number(c.decoded),
                          number(c.decoded - level)});
    }
    return t;
}

QByteArray csv(const Table &table)
{
    // Every cell below the header is the program's own: a number, or a code word, which stays
    // the same as either kind.
    QList<csv::Row> rows;
    for (const QStringList &row : table.rows) {
        csv::Row cells;
        for (const QString &cell : row)
            cells.append(csv::Cell::ofNumber(cell));
        rows.append(cells);
    }
    return csv::document(table.header, rows);
}

} // namespace quantisation
