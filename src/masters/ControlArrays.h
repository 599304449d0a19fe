#pragma once

#include <cstddef>
#include <deque>

// A page clears a control array down to the elements it keeps, the last ones first, as the
// next page loads its own from element 0.
template <typename T> void UnloadAbove(std::deque<T>& array, std::size_t keep)
{
    while (array.size() > keep)
        array.pop_back();
}
