#pragma once

#include <map>

#include "ui/notebook/NotebookItem.h"
#include "ui/notebook/NotebookTab.h"

namespace Engine {
class Collider2D;
}

namespace Marlo::UI {

enum class NotebookPageType { LeftPage, RightPage };
REFLECT_ENUM(NotebookPageType, LeftPage, RightPage)

/// One page of the book, with the pictures of its items.
class NotebookPage : public Component {
public:
    using Pictures = std::map<std::string, std::vector<Ref<NotebookItem>>>;

    /// Finds the pictures below it, and hides them and its tab.
    void Init(int number);
    int PageNumber() const { return m_pageNumber; }
    NotebookPageType PageType() const { return m_type; }
    const Pictures& Items() const { return m_items; }
    bool IsUnlock() const { return m_itemCount > 0; }

    /// Show and hide an item's pictures. False when the page has none.
    bool CheckItem(const std::string& key, bool isGetting);
    bool UsingItem(const std::string& key);
    /// Lets the page be dragged, unless that would lead past the furthest filled spread.
    void ActiveHotSpot(int maxPageNumber);

    static void Reflect(TypeBuilder<NotebookPage>& type);

private:
    void ShowTab(bool isShown);

    NotebookPageType m_type = NotebookPageType::LeftPage;
    Ref<NotebookTab> m_tab;
    Ref<Collider2D> m_flipCollider;
    int m_itemCount = 0;  ///< Pictures that are shown.
    Pictures m_items;
    int m_pageNumber = 0;
};

/// Marks the page of the pigments.
class NotebookColorsPage : public Component {};

}  // namespace Marlo::UI
