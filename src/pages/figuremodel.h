#pragma once

#include <array>

// What the theory figures read from the coder model: the reference signals the expander forms.
// Every number a figure prints comes through here.
namespace figuremodel
{

// Magnitude in у.е. of the reference signal that the expander forms for a positive code of the
// given segment (0 .. 7) and quantisation level (0 .. 15).
int referenceMagnitude(int segment, int level);
// Trial reference of the segment stage: the `count` segment bits decided so far (most
// significant first, in `prefix`) followed by a trial 1.
int trialReference(int prefix, int count);

} // namespace figuremodel
