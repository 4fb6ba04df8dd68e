/*
 * Shows a paged view's position by switching dots on and off and swapping their sprites, and reads
 * it back from them.
 */
#include "engine/ui/PageDots.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PagedScrollView.h"

namespace engine {

void PageDots::Show(int current, int count) {
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        Image* dot = dots[i].get();
        if (!dot) continue;
        dot->gameObject()->SetActive(i < count);
        dot->sprite = i == current ? currentSprite : otherSprite;
    }
}

void PageDots::Follow(PagedScrollView& view) {
    // The listener holds Refs because it may outlive either object; it then does nothing.
    Ref<PageDots> self(this);
    Ref<PagedScrollView> followed(&view);
    view.onPageChanged.AddListener([self, followed](int page) {
        if (self.get() && followed.get()) self->Show(page, followed->pageCount());
    });
    // The listener hears only later changes, so the present page is shown here.
    Show(view.currentPage(), view.pageCount());
}

int PageDots::shownPage() const {
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        const Image* dot = dots[i].get();
        // Hidden dots are passed over, since Show gives dot `current` its sprite even when it lies
        // beyond `count`.
        if (dot && dot->gameObject()->activeSelf() && dot->sprite == currentSprite) return i;
    }
    return -1;
}

}  // namespace engine
