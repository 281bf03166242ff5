// Which framework object stands for a system handle.
//
// Permanent entries are objects that attached a handle themselves. Temporary entries are
// wrappers the framework makes on demand for handles nobody attached (FromHandle); they
// live until the framework's next clean-up point, the end of the current message in the
// message loop, and are then deleted without touching the handle they wrapped.
#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

// TTraits::GetHandle(const TObject&) reads a wrapper's handle;
// TTraits::SetHandle(TObject&, THandle) installs a handle in a fresh wrapper;
// TTraits::ForgetHandle(TObject&) clears it so that deleting the wrapper releases nothing.
template <class TObject, class THandle, class TTraits>
class CHandleMap {
public:
    CHandleMap() = default;
    CHandleMap(const CHandleMap&) = delete;
    CHandleMap& operator=(const CHandleMap&) = delete;
    ~CHandleMap() { DeleteTemporaries(); }

    void SetPermanent(THandle h, TObject* pObject) { m_permanent[h] = pObject; }

    void RemovePermanent(THandle h, const TObject* pObject) {
        auto it = m_permanent.find(h);
        if (it != m_permanent.end() && it->second == pObject) {
            m_permanent.erase(it);
        }
    }

    TObject* LookupPermanent(THandle h) const {
        auto it = m_permanent.find(h);
        return it != m_permanent.end() ? it->second : nullptr;
    }

    // The permanent object of the wanted class, or a temporary one made for the handle.
    template <class TWanted>
    TWanted* FromHandle(THandle h) {
        if (h == THandle{}) {
            return nullptr;
        }
        if (auto* pPermanent = dynamic_cast<TWanted*>(LookupPermanent(h))) {
            return pPermanent;
        }
        for (const auto& pTemporary : m_temporaries) {
            auto* pWanted = dynamic_cast<TWanted*>(pTemporary.get());
            if (pWanted != nullptr && TTraits::GetHandle(*pWanted) == h) {
                return pWanted;
            }
        }
        auto pNew = std::make_unique<TWanted>();
        TTraits::SetHandle(*pNew, h);
        TWanted* pResult = pNew.get();
        m_temporaries.push_back(std::move(pNew));
        return pResult;
    }

    void DeleteTemporaries() {
        std::vector<std::unique_ptr<TObject>> temporaries;
        temporaries.swap(m_temporaries);
        for (auto& pTemporary : temporaries) {
            TTraits::ForgetHandle(*pTemporary);
        }
    }

    size_t TemporaryCount() const { return m_temporaries.size(); }

private:
    std::unordered_map<THandle, TObject*> m_permanent;
    std::vector<std::unique_ptr<TObject>> m_temporaries;
};
