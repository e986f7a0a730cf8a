/*
 * Registers the marker component that keeps strokes from beginning on an object.
 */
#include "painting/kit/PaintAreas.h"

namespace TuschWerk {

REGISTER_TYPE(PuzzleIgnorePaintComponent, Component);

}  // namespace TuschWerk
