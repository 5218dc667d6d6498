// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/wav.h"

#include "base/safefile.h"

#include <QtEndian>

#include <cstring>

namespace wav
{

namespace
{

// Reads 16-bit PCM WAV data into samples and writes a piece back as a mono WAV. parse() walks the
// chunks, readFormat() must accept the format before any sound is read, and the first data chunk
// ends the walk. Faults in the content come back as a problem text in the Reading. mono() then
// averages the channels for the coders.
constexpr int kPcm = 1;
constexpr int kExtensible = 0xFFFE;
// The tail of KSDATAFORMAT_SUBTYPE_PCM after its first two bytes (the format code 1).
constexpr char kPcmGuidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71";

// Works at any alignment; the caller must have checked that the bytes are there.
quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

// For messages only: unprintable bytes become question marks, and the padding space of a name such
// as "fmt " is trimmed.
QString chunkName(const char *id)
{
    QString name;
    for (int i = 0; i < 4; ++i) {
        const auto c = static_cast<unsigned char>(id[i]);
        name += c >= 0x20 && c < 0x7f ? QChar(c) : QChar(u'?');
    }
    return name.trimmed();
}

Reading refused(const QString &problem)
{
    Reading r;
    r.problem = problem;
    return r;
}

struct Format {
    int channels = 0;
    int rate = 0;
};

// The "fmt " chunk's problem, or an empty text.
QString readFormat(const char *p, qint64 size, Format &format)
{
    // The fixed fields end at byte 16, so this test must precede the reads below.
    if (size < 16)
        return QStringLiteral("файл WAV повреждён: описание формата короче 16 байт");
    int tag = u16(p);
    const int channels = u16(p + 2);
    const quint32 rate = u32(p + 4);
    const int blockAlign = u16(p + 12);
    const int bits = u16(p + 14);
    if (tag == kExtensible) {
        // The extension is 22 bytes after its own two-byte length: 16 + 2 + 22 = 40.
        if (size < 40 || u16(p + 16) < 22)
            return QStringLiteral("файл WAV повреждён: расширенное описание формата неполно");
        // The real format code is the first two bytes of the sub-format identifier, valid only
        // when the other 14 match; -1 fails the PCM test that follows.
        tag = std::memcmp(p + 26, kPcmGuidTail, 14) == 0 ? u16(p + 24) : -1;
    }
    if (tag != kPcm)
        return QStringLiteral("звук в файле сжат или записан не целыми числами: читается только PCM, 16 бит");
    if (bits != 16)
        return QStringLiteral("в файле %1-битный звук: читается только PCM, 16 бит").arg(bits);
    if (channels != 1 && channels != 2)
        return QStringLiteral("в файле %1 каналов: читаются только моно и стерео").arg(channels);
    if (rate < kLowestRate || rate > kHighestRate)
        return QStringLiteral("частота дискретизации %1 Гц: читаются частоты от %2 до %3 Гц")
            .arg(rate)
            .arg(kLowestRate)
            .arg(kHighestRate);
    // A frame holds one two-byte sample per channel, so stereo needs 4.
    if (blockAlign != 2 * channels)
        return QStringLiteral("файл WAV повреждён: размер кадра %1 байт не отвечает %2 каналам по 16 бит")
            .arg(blockAlign)
            .arg(channels);
    // Filled in only after every test has passed, so a refused format leaves the caller's struct
    // untouched.
    format.channels = channels;
    format.rate = static_cast<int>(rate);
    return QString();
}

} // namespace

Reading parse(const QByteArray &bytes)
{
    const char *const data = bytes.constData();
    const qint64 total = bytes.size();
    // The length is tested first, as the comparisons read up to byte 12.
    if (total < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return refused(QStringLiteral("это не файл WAV: нет заголовка RIFF/WAVE"));
    // The RIFF size is often wrong in files written while recording: the chunks are read up to the
    // file's end, and each chunk's own size is held to what is there.
    Format format;
    bool haveFormat = false;
    qint64 at = 12;
    // A tail shorter than a chunk header is ignored. A chunk of 5 bytes at offset 12 has its body
    // at 20, and the next chunk starts at 26.
    while (at + 8 <= total) {
        const char *id = data + at;
        // Held in 64 bits, so a size above 2 GiB does not turn negative.
        const qint64 size = u32(data + at + 4);
        const qint64 body = at + 8;
        // The loop condition keeps `body` within the file, so the difference is never negative and
        // the test bounds all reads of the body.
        if (size > total - body) {
            if (std::memcmp(id, "data", 4) == 0)
                return refused(
                    QStringLiteral("файл WAV обрезан: звука в нём меньше, чем сказано в заголовке"));
            return refused(
                QStringLiteral("файл WAV повреждён: блок «%1» выходит за конец файла").arg(chunkName(id)));
        }
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (haveFormat)
                return refused(QStringLiteral("файл WAV повреждён: описание формата в нём дважды"));
            const QString problem = readFormat(data + body, size, format);
            if (!problem.isEmpty())
                return refused(problem);
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            // The frame size below needs the channel count, which is 1 or 2 once a format is
            // accepted and so never a zero divisor.
            if (!haveFormat)
                return refused(QStringLiteral("файл WAV повреждён: звук стоит раньше описания формата"));
            const qint64 frame = 2 * format.channels;
            if (size % frame != 0)
                return refused(QStringLiteral("файл WAV повреждён: в звуке нецелое число кадров"));
            if (size == 0)
                return refused(QStringLiteral("в файле WAV нет звука"));
            // Counted in frames, so stereo may last as long as mono; the product is taken in 64
            // bits.
            if (size / frame > qint64(kMaxSeconds) * format.rate)
                return refused(
                    QStringLiteral("звук в файле длиннее %1 с: возьмите отрывок короче").arg(kMaxSeconds));
            Reading r;
            r.audio.rate = format.rate;
            r.audio.channels = format.channels;
            // Two bytes per sample, with the channels still interleaved.
            r.audio.samples.resize(static_cast<std::size_t>(size / 2));
            for (std::size_t i = 0; i < r.audio.samples.size(); ++i)
                r.audio.samples[i] = qFromLittleEndian<qint16>(data + body + 2 * qint64(i));
            return r;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    // Reached only when no data chunk was found; the format flag picks the message.
    if (!haveFormat)
        return refused(QStringLiteral("файл WAV повреждён: в нём нет описания формата"));
    return refused(QStringLiteral("в файле WAV нет звука"));
}

Reading readFile(const QString &path)
{
    // The limit is passed to the reader along with its message; the shift turns bytes into MiB.
    return parse(safefile::readAll(
        path, kMaxFileBytes,
        QStringLiteral("файл больше %1 МиБ: возьмите отрывок короче").arg(kMaxFileBytes >> 20)));
}

std::vector<double> mono(const Audio &audio)
{
    // Guards the division below against an Audio without channels.
    if (audio.channels < 1)
        return {};
    const std::size_t c = static_cast<std::size_t>(audio.channels);
    // Samples that do not fill a last frame are dropped.
    std::vector<double> out(audio.samples.size() / c);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double sum = 0;
        for (std::size_t k = 0; k < c; ++k)
            sum += audio.samples[c * i + k];
        // The mean stays a double and is not rounded: 100 and 101 give 100.5.
        out[i] = sum / double(c);
    }
    return out;
}

QByteArray bytes(const sound::Piece &piece)
{
    // The byte count must fit the 32-bit size fields. 8000 samples make 16000 data bytes and a
    // file of 16044.
    const quint32 dataBytes = static_cast<quint32>(2 * piece.size());
    QByteArray out;
    out.reserve(static_cast<int>(44 + dataBytes));
    const auto put16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    const auto put32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    out.append("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes of the 44-byte header.
    put32(36 + dataBytes);
    out.append("WAVEfmt ", 8);
    put32(16);
    put16(kPcm);
    put16(1);                // mono
    put32(sound::kRate);     // samples per second
    put32(2 * sound::kRate); // bytes per second
    put16(2);                // bytes per frame
    put16(16);               // bits per sample
    out.append("data", 4);
    put32(dataBytes);
    // The cast keeps the two's complement bits, so -1 is written as 65535. Two bytes a sample make
    // the chunk even, so no padding follows.
    for (std::int16_t s : piece)
        put16(static_cast<quint16>(s));
    return out;
}

} // namespace wav
