#pragma once

#include "host/core/ScopeExit.h"
#include "host/render/Renderer.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Host {

/// The running renderers, filed under the columns of the world that they reach into, so that finding
/// those near a view costs the same on a level of any length: `Shared<RendererGrid>()`. A renderer is
/// filed anew only after it has moved or its bounds have changed.
class RendererGrid {
public:
    /// In world units.
    static constexpr float ColumnWidth = 8;
    /// A renderer that reaches over more columns than this is tested by every search.
    static constexpr int MostColumns = 16;

    /// Hands over, once in their life, the renderers that have started running since and stand on one of
    /// the layers, in the order they started. Those that the visitor starts wait for the next call.
    template <class Visit>
    void TakeUnprepared(std::uint32_t layerMask, Visit visit) {
        _unprepared.Compact();
        ++_unprepared.walks;
        const ScopeExit walked([this] { --_unprepared.walks; });
        for (std::size_t index = 0, count = _unprepared.members.size(); index < count; ++index) {
            Renderer* renderer = _unprepared.members[index];
            if (renderer && (layerMask >> renderer->GetNode().Layer() & 1) != 0) {
                _unprepared.Remove(*renderer);
                renderer->_isPrepared = true;
                visit(*renderer);
            }
        }
    }

    /// Every running renderer whose bounds may overlap the rectangle, once each and in no order. The rest
    /// surely do not.
    void FindNear(const Rect& area, std::vector<Renderer*>& found);

private:
    friend class Renderer;

    struct Span {
        int first = 0;
        int last = -1;
        bool isWide = false;

        friend bool operator==(const Span&, const Span&) = default;
    };

    /// Renderers in the order they came, with holes where they left.
    struct Queue {
        void Push(Renderer& renderer);
        void Remove(Renderer& renderer);
        void Compact();

        std::size_t Renderer::GridPlace::* slot;
        std::vector<Renderer*> members;
        std::size_t holes = 0;
        /// While it is walked, its members keep their places.
        int walks = 0;
    };

    static Span SpanOf(const Rect& area);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// Files it anew before the next search.
    void MarkMoved(Renderer& renderer);
    void File(Renderer& renderer);
    void Unfile(Renderer& renderer);

    std::unordered_map<int, std::vector<Renderer*>> _columns;
    std::vector<Renderer*> _wide;
    Queue _moved{&Renderer::GridPlace::movedSlot};
    Queue _unprepared{&Renderer::GridPlace::unpreparedSlot};
    std::uint64_t _starts = 0;
    std::uint64_t _searches = 0;
};

} // namespace Host
