/*
 * Keeps one page's pictures in step with the items the player holds. Init must run first, since it
 * groups the pictures by key; after that the number of shown pictures decides whether the page's
 * tab is visible.
 */
#include "ui/notebook/NotebookPage.h"

#include "engine/input/physics/Collider2D.h"

namespace Marlo::UI {

REGISTER_TYPE(NotebookPage, Component);
REGISTER_TYPE(NotebookColorsPage, Component);

void NotebookPage::Reflect(TypeBuilder<NotebookPage>& type) {
    type.Field("m_type", &NotebookPage::m_type)
        .Field("m_tab", &NotebookPage::m_tab)
        .Field("m_flipCollider", &NotebookPage::m_flipCollider);
}

void NotebookPage::Init(int number) {
    m_pageNumber = number;
    ShowTab(false);
    for (NotebookItem* picture : GetComponentsInChildren<NotebookItem>(Inactive::Include)) {
        picture->Hidden();
        m_items[picture->Key].emplace_back(picture);
    }
}

// Adds every picture of the key without asking whether it is already shown, so calls for one key
// must alternate with UsingItem or the count drifts.
bool NotebookPage::CheckItem(const std::string& key, bool isGetting) {
    if (!m_items.contains(key)) {
        return false;
    }
    for (NotebookItem* picture : m_items[key]) {
        picture->Show();
        ++m_itemCount;
    }
    m_items[key].front()->Getting(isGetting);
    ShowTab(true);
    return true;
}

bool NotebookPage::UsingItem(const std::string& key) {
    if (!m_items.contains(key)) {
        return false;
    }
    for (NotebookItem* picture : m_items[key]) {
        picture->Hidden();
        --m_itemCount;
    }
    ShowTab(m_itemCount != 0);
    return true;
}

// With a furthest page of 4, pages 1 to 3 and the left-hand page 4 can be dragged; with 5, the
// right-hand page 5 cannot.
void NotebookPage::ActiveHotSpot(int maxPageNumber) {
    if (m_flipCollider) {
        m_flipCollider->SetEnabled(m_pageNumber < maxPageNumber ||
                                   (m_pageNumber == maxPageNumber && m_type == NotebookPageType::LeftPage));
    }
}

void NotebookPage::ShowTab(bool isShown) {
    if (m_tab) {
        m_tab->Owner().SetActive(isShown);
    }
}

}  // namespace Marlo::UI
