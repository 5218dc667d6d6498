#include "coder/quantisation.h"

#include "coder/codermodel.h"
#include "coder/codingrun.h"
#include "coder/csvwriter.h"
#include "coder/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

double uniform(double level, double step, int levels)
{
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

} // namespace

int Coded::code() const
{
    return bits[0] ? magnitude(bits) : -magnitude(bits);
}

Coded encode(double level)
{
    return fromRun(coder::codeSample(level));
}

double decodedLevel(const std::array<std::uint8_t, 8> &bits)
{
    return codedWord(bits).decoded;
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
        return encode(level).decoded;
    case Quantiser::Uniform8:
        return uniform(level, 16, 256);
    case Quantiser::Uniform12:
        break;
    }
    return uniform(level, 1, 4096);
}

double amplitudeOfDbm0(double dbm0)
{
    return coder::kLimit * std::pow(10.0, (dbm0 - kFullLoadDbm0) / 20);
}

double sine(double amplitude, double frequency, double phase, double seconds)
{
    return amplitude * std::sin(2 * kPi * frequency * seconds + phase);
}

double toneSnr(Quantiser quantiser, double dbm0)
{
    const double amplitude = amplitudeOfDbm0(dbm0);
    double signal = 0;
    double noise = 0;
    for (int n = 0; n < kToneSamples; ++n) {
        const double x = sine(amplitude, kToneFrequency, kTonePhase, n / kSampleRate);
        const double e = x - quantise(quantiser, x);
        signal += x * x;
        noise += e * e;
    }
    return 10 * std::log10(signal / noise);
}

std::vector<Interval> intervals()
{
    // Code k begins where its reference signal lies: the weighing keeps a bit when |level| reaches
    // the reference, so every level from there up to the next word's reference gets this word.
    std::vector<int> begins(129);
    for (int m = 0; m < 128; ++m)
        begins[static_cast<std::size_t>(m)] = std::abs(codedWord(wordOf(1, m)).reference);
    begins[128] = coder::kLimit;

    std::vector<Interval> out;
    out.reserve(256);
    for (int m = 127; m >= 0; --m) {
        Interval i;
        i.coded = codedWord(wordOf(0, m));
        i.from = -begins[static_cast<std::size_t>(m + 1)];
        // -0 keeps the magnitude sign: 0 itself is coded as positive.
        i.to = -begins[static_cast<std::size_t>(m)];
        out.push_back(i);
    }
    for (int m = 0; m < 128; ++m) {
        Interval i;
        i.coded = codedWord(wordOf(1, m));
        i.from = begins[static_cast<std::size_t>(m)];
        i.to = begins[static_cast<std::size_t>(m + 1)];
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
    for (double l : levels) {
        SnrRow row;
        row.dbm0 = l;
        row.amplitude = amplitudeOfDbm0(l);
        row.alaw = toneSnr(Quantiser::Alaw, l);
        row.uniform8 = toneSnr(Quantiser::Uniform8, l);
        row.uniform12 = toneSnr(Quantiser::Uniform12, l);
        rows.push_back(row);
    }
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
    for (int n = 0; n < count; ++n) {
        SignalSample s;
        s.index = n;
        s.milliseconds = n * 1000 / kSampleRate;
        s.level = sine(p.amplitude, p.frequency, p.phase, n / kSampleRate);
        s.coded = encode(s.level);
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
    for (const SignalSample &s : samples)
        t.rows.push_back({QString::number(s.index), number(s.milliseconds), number(s.level),
                          s.coded.codeWord(), QString::number(s.coded.code()),
                          QString::number(s.coded.segment), QString::number(s.coded.reference),
                          number(s.coded.decoded), number(s.coded.decoded - s.level)});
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

QString aligned(const Table &table)
{
    std::vector<int> widths(static_cast<std::size_t>(table.header.size()), 0);
    auto measure = [&widths](const QStringList &row) {
        for (int c = 0; c < row.size() && c < static_cast<int>(widths.size()); ++c)
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], static_cast<int>(row[c].size()));
    };
    measure(table.header);
    for (const QStringList &row : table.rows)
        measure(row);
    auto line = [&widths](const QStringList &row) {
        QString out;
        for (int c = 0; c < row.size(); ++c) {
            if (c > 0)
                out += QStringLiteral("  ");
            out += row[c].rightJustified(
                c < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(c)] : 0);
        }
        return out + QLatin1Char('\n');
    };
    QString out = line(table.header);
    for (const QStringList &row : table.rows)
        out += line(row);
    return out;
}

} // namespace quantisation
