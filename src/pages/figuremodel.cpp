#include "pages/figuremodel.h"

#include "coder/codermodel.h"
#include "coder/codingrun.h"

#include <cmath>
#include <cstdint>

namespace figuremodel
{

int referenceMagnitude(int segment, int level)
{
    CoderModel m;
    m.P(1) = 1;
    for (int i = 0; i < 3; ++i)
        m.P(2 + i) = static_cast<std::uint8_t>((segment >> (2 - i)) & 1);
    for (int i = 0; i < 4; ++i)
        m.P(5 + i) = static_cast<std::uint8_t>((level >> (3 - i)) & 1);
    m.ReadH();
    return std::abs(m.ReferenceSignal);
}

int mainReference(int segment)
{
    return referenceMagnitude(segment, 0);
}

int segmentStep(int segment)
{
    return referenceMagnitude(segment, 1) - referenceMagnitude(segment, 0);
}

int trialReference(int prefix, int count)
{
    return mainReference(((prefix << 1) | 1) << (2 - count));
}

// The register and the expander weigh as the coder does: each bit from P2 on is tried as 1 and
// kept only while the sample is not below the reference it switches on.
std::array<int, 8> codeWord(double sample)
{
    const coder::CodedSample coded = coder::codeSample(sample);
    std::array<int, 8> bits{};
    std::copy(coded.bits.begin(), coded.bits.end(), bits.begin());
    return bits;
}

} // namespace figuremodel
