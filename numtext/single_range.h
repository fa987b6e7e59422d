// From the double a display text holds to the control's single-precision value, with the
// limits in mind: the range test at focus loss compares the value with MinReal and MaxReal, so
// a text beyond a limit has to read as a value beyond it, although singles are coarser than the
// text. No conversion from double to single here ever leaves the single range.
#pragma once

// The single nearest to v, as the IEEE conversion rounds (ties to even); magnitudes that round
// past the largest finite single give an infinity of v's sign.
float NearestSingle(double v);

// The value of a text holding v for a control with the given limits:
// - above maxReal: the single nearest v when v lies within the finite single range and that
//   single is still above maxReal; otherwise the next single above maxReal, or maxReal itself
//   when it is the largest finite single, since no finite single lies above it;
// - below minReal: likewise, a single below minReal, or minReal itself when it is the largest
//   single's negative;
// - otherwise: the single nearest v.
// So a text above MaxReal reads above it, one below MinReal reads below it, and one between them
// reads as its value; with finite limits the value is never an infinity.
float SingleWithinLimits(double v, float maxReal, float minReal);
