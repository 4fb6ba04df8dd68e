#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace engine {

class PagedScrollView;

// The page indicator of a paged view: one dot a page. Show(current, count) hides every dot,
// shows the first `count` with `otherSprite` and gives dot `current` `currentSprite`.
// Follow(view) shows the view's pages now and again whenever its page changes.
class PageDots : public Component {
public:
    std::vector<Ref<Image>> dots;
    Sprite currentSprite;
    Sprite otherSprite;

    void Show(int current, int count);
    void Follow(PagedScrollView& view);
    // The dot that reads as current, -1 when none is shown as current.
    int shownPage() const;
};

}  // namespace engine
