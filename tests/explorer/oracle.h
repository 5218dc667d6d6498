#pragma once

#include <QString>

#include <algorithm>
#include <cmath>

// An A-law coder written from the 13-segment table's closed form, apart from the coder model:
// segment s >= 1 spans 16·2^(s-1) .. 16·2^s у.е. in 16 steps of 2^(s-1); segment 0 spans 0 .. 16 in
// steps of 1; the sign bit is 1 for 0 and above; beyond 2048 the top word of the sign stays.
namespace oracle
{

struct Word {
    int sign = 1;
    int segment = 0;
    int level = 0;
    int step = 1;
    int lower = 0;
    QString text() const
    {
        QString t = QString::number(sign);
        for (int b = 2; b >= 0; --b)
            t += QString::number((segment >> b) & 1);
        for (int b = 3; b >= 0; --b)
            t += QString::number((level >> b) & 1);
        return t;
    }
    int code() const { return (sign ? 1 : -1) * (16 * segment + level); }
    double reference() const { return (sign ? 1 : -1) * double(lower + level * step); }
    double decoded() const { return (sign ? 1 : -1) * (lower + level * step + step / 2.0); }
};

inline Word encode(double x)
{
    Word w;
    w.sign = x < 0 ? 0 : 1;
    const double a = std::fabs(x);
    w.segment = 0;
    for (int s = 7; s >= 1; --s)
        if (a >= std::ldexp(16.0, s - 1)) {
            w.segment = s;
            break;
        }
    w.step = w.segment == 0 ? 1 : 1 << (w.segment - 1);
    w.lower = w.segment == 0 ? 0 : 16 << (w.segment - 1);
    w.level = std::min(15, int(std::floor((a - w.lower) / w.step)));
    return w;
}

// The test tone's signal-to-noise ratio for any quantiser q(x).
template <class Quantiser> double toneSnr(double dbm0, Quantiser q)
{
    const double amplitude = 2048 * std::pow(10.0, (dbm0 - 3.14) / 20);
    double s = 0, n = 0;
    for (int k = 0; k < 8000; ++k) {
        const double x = amplitude * std::sin(2 * M_PI * 1020 * k / 8000.0 + 0.1);
        const double e = x - q(x);
        s += x * x;
        n += e * e;
    }
    return 10 * std::log10(s / n);
}

inline double uniform(double x, double step, double halfRange)
{
    const double top = halfRange - step / 2;
    const double y = (std::floor(x / step) + 0.5) * step;
    return std::clamp(y, -top, top);
}

} // namespace oracle
