// Window objects that delete themselves when their window is destroyed.
//
// Such an object is made with new and belongs to its window: its PostNcDestroy deletes it.
// The framework runs PostNcDestroy after every failed creation too, so once a creation has
// failed the object is already gone. AfxCreateSelfDeleting makes the object and its window
// in one step and hands the object out only while its window exists: no caller can keep a
// pointer to an object that a failed creation deleted, nor delete it a second time.
#pragma once

#include <utility>

// Makes a TWnd from `args` and calls `create` on it (the object's own Create call); the
// object, or null when `create` failed. TWnd's PostNcDestroy must delete the object.
template <class TWnd, class TCreate, class... TArgs>
TWnd* AfxCreateSelfDeleting(TCreate&& create, TArgs&&... args) {
    auto* pWnd = new TWnd(std::forward<TArgs>(args)...);
    return std::forward<TCreate>(create)(*pWnd) ? pWnd : nullptr;
}
