#pragma once

#include "rtf/rtf_document.h"

#include <cstddef>
#include <vector>

namespace rtf {

struct CharacterFormat {
    bool bold = false;
    bool italic = false;
    int halfPoints = kDefaultHalfPoints;
};

// What a group inherits from the group around it.
struct GroupState {
    CharacterFormat format;
    int unicodeSkip = 1;  // \ucN: fallback characters after each \uN
    bool skip = false;    // inside a destination that holds no text
};

// The states of the open groups, kept on the heap so that nesting depth never
// touches the call stack. Nested groups that change nothing share one entry:
// memory grows with the changes a document makes, not with its depth.
class GroupStack {
public:
    GroupStack() { m_frames.push_back({GroupState{}, 1}); }

    const GroupState &top() const { return m_frames.back().state; }

    // The innermost group's state, ready to be changed without touching the
    // groups around it.
    GroupState &mutableTop()
    {
        if (m_frames.back().count > 1) {
            --m_frames.back().count;
            const GroupState copy = m_frames.back().state;
            m_frames.push_back({copy, 1});
        }
        return m_frames.back().state;
    }

    void open()
    {
        ++m_frames.back().count;
        ++m_depth;
    }

    // Closes the innermost group; false if no group is open.
    bool close()
    {
        if (m_depth == 0)
            return false;
        --m_depth;
        if (m_frames.back().count > 1)
            --m_frames.back().count;
        else
            m_frames.pop_back();
        return true;
    }

    std::size_t depth() const { return m_depth; }

private:
    struct Frame {
        GroupState state;
        std::size_t count;  // how many nested groups share this state
    };
    std::vector<Frame> m_frames;
    std::size_t m_depth = 0;
};

}  // namespace rtf
