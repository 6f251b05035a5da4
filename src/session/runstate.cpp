#include "session/runstate.h"

namespace qv {

RunState &runState()
{
    static RunState state;
    return state;
}

} // namespace qv
