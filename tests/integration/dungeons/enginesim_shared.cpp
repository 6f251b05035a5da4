// The engine-on-the-simulator fixture lives with the engine tests; this program builds the same
// source instead of keeping a second copy.
#include "integration/engine/enginesim.cpp"
