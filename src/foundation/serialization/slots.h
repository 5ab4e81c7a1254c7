// A record describes its slots once, and that description both writes and reads it:
//
//     void CBag::DescribeSlots(CSlots& a_oSlots) {
//         CSavedRecord::DescribeSlots(a_oSlots);
//         a_oSlots(51, m_oItemList);
//     }
//
// The record is an array with the field of key k at position k and nil in the gaps. A key is for ever: old
// files depend on it. Reading skips what it does not know, and leaves a field beyond the array's end as it
// was made. OnBeforeSerialize and OnAfterDeserialize are called where a record has them.
//
// A field is a number, bool, enum, std::string, std::vector, dictionary, record, or std::shared_ptr to a
// record. Nil reads as an empty text, list or dictionary, and as a null pointer.
//
// A record that travels as a JSON object has DescribeFields(CFields&) instead, with names for keys.
#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "foundation/serialization/packed_val.h"
#include "foundation/values/collections.h"
#include "platform/base/error.h"

namespace Packing {

template <class T>
CPackedVal Pack(T& a_tVal);

template <class T>
T Unpack(const CPackedVal& a_oVal);

}  // namespace Packing

class CSlots {
public:
    explicit CSlots(CPackedVal::Array* a_oTarget) : m_oTarget(a_oTarget) {}
    explicit CSlots(const CPackedVal::Array& a_oSource) : m_oSource(&a_oSource) {}

    template <class T>
    void operator()(std::size_t a_nKey, T& a_tField) {
        if (m_oTarget) {
            Put(a_nKey, Packing::Pack(a_tField));
        } else if (a_nKey < m_oSource->size()) {
            a_tField = Packing::Unpack<T>((*m_oSource)[a_nKey]);
        }
    }

    // The same for a slot in which nil is an error.
    template <class T>
    void NotNil(std::size_t a_nKey, T& a_tField) {
        RefuseNil(a_nKey);
        (*this)(a_nKey, a_tField);
    }

private:
    void Put(std::size_t a_nKey, CPackedVal a_oVal);
    void RefuseNil(std::size_t a_nKey) const;

    CPackedVal::Array* m_oTarget = nullptr;
    const CPackedVal::Array* m_oSource = nullptr;
};

class CFields {
public:
    explicit CFields(CPackedVal::Map* a_oTarget) : m_oTarget(a_oTarget) {}
    explicit CFields(const CPackedVal::Map& a_oSource) : m_oSource(&a_oSource) {}

    template <class T>
    void operator()(std::string_view a_oName, T& a_tField) {
        if (m_oTarget) {
            Put(a_oName, Packing::Pack(a_tField));
        } else if (const CPackedVal* oVal = Find(a_oName)) {
            a_tField = Packing::Unpack<T>(*oVal);
        }
    }

private:
    void Put(std::string_view a_oName, CPackedVal a_oVal);
    const CPackedVal* Find(std::string_view a_oName) const;

    CPackedVal::Map* m_oTarget = nullptr;
    const CPackedVal::Map* m_oSource = nullptr;
};

// A std::shared_ptr to a base that cannot be made on its own is written as [case, record]. The base lists its
// cases, numbered from 0:
//
//     template <>
//     struct STUnion<CShape> : STUnionCases<CShape, CCircle, CSquare> {
//         static constexpr const char* NAME = "CShape";
//     };
template <class TBase>
struct STUnion;

template <class TBase, class... TCases>
struct STUnionCases {
    // A class that is not listed is written as nil.
    static CPackedVal Pack(TBase& a_oRecord) {
        CPackedVal oVal;
        std::int64_t nCase = 0;
        const auto oTryCase = [&]<class T>(std::type_identity<T>) {
            if (typeid(a_oRecord) == typeid(T)) {
                oVal.m_oData =
                    CPackedVal::Array{CPackedVal{nCase}, Packing::Pack(static_cast<T&>(a_oRecord))};
            }
            ++nCase;
        };
        (oTryCase(std::type_identity<TCases>{}), ...);
        return oVal;
    }

    // A case that is not listed is read as null.
    static std::shared_ptr<TBase> Unpack(const CPackedVal& a_oVal) {
        const CPackedVal::Array& oPair = a_oVal.AsArray();
        if (oPair.size() != 2) {
            throw engine::Error(std::string("Invalid Union data was detected. Type:global::") +
                                STUnion<TBase>::NAME);
        }
        const int nStoredCase = Packing::Unpack<int>(oPair[0]);
        std::shared_ptr<TBase> oRecord;
        int nCase = 0;
        const auto oTryCase = [&]<class T>(std::type_identity<T>) {
            if (nCase++ == nStoredCase) {
                oRecord = Packing::Unpack<std::shared_ptr<T>>(oPair[1]);
            }
        };
        (oTryCase(std::type_identity<TCases>{}), ...);
        return oRecord;
    }
};

namespace Packing {

template <class T>
concept SlotRecord = requires(T& a_tVal, CSlots& a_oSlots) {
    a_tVal.DescribeSlots(a_oSlots);
};

template <class T>
concept FieldRecord = requires(T& a_tVal, CFields& a_oFields) {
    a_tVal.DescribeFields(a_oFields);
};

template <class T>
concept Record = SlotRecord<T> || FieldRecord<T>;

template <class T>
concept SharedRecord = std::same_as<T, std::shared_ptr<typename T::element_type>>;

// An integer key that went through JSON comes back as text.
CPackedVal ToIntKey(const CPackedVal& a_oKey);

template <class T>
CPackedVal PackRecord(T& a_tRecord) {
    if constexpr (requires { a_tRecord.OnBeforeSerialize(); }) {
        a_tRecord.OnBeforeSerialize();
    }
    if constexpr (SlotRecord<T>) {
        CPackedVal::Array oArray;
        CSlots oSlots(&oArray);
        a_tRecord.DescribeSlots(oSlots);
        return {std::move(oArray)};
    } else {
        CPackedVal::Map oMap;
        CFields oFields(&oMap);
        a_tRecord.DescribeFields(oFields);
        return {std::move(oMap)};
    }
}

template <class T>
void UnpackRecord(const CPackedVal& a_oVal, T& a_tRecord) {
    if (a_oVal.IsNil()) {
        throw engine::Error("typecode is null, struct not supported");
    }
    if constexpr (SlotRecord<T>) {
        CSlots oSlots(a_oVal.AsArray());
        a_tRecord.DescribeSlots(oSlots);
    } else {
        CFields oFields(a_oVal.AsMap());
        a_tRecord.DescribeFields(oFields);
    }
    if constexpr (requires { a_tRecord.OnAfterDeserialize(); }) {
        a_tRecord.OnAfterDeserialize();
    }
}

template <class T>
CPackedVal PackShared(T* a_oRecord) {
    if (!a_oRecord) {
        return {};
    }
    if constexpr (std::default_initializable<T>) {
        return Pack(*a_oRecord);
    } else {
        return STUnion<T>::Pack(*a_oRecord);
    }
}

template <class T>
std::shared_ptr<T> UnpackShared(const CPackedVal& a_oVal) {
    if (a_oVal.IsNil()) {
        return nullptr;
    }
    if constexpr (std::default_initializable<T>) {
        auto oRecord = std::make_shared<std::remove_const_t<T>>();
        UnpackRecord(a_oVal, *oRecord);
        return oRecord;
    } else {
        return STUnion<T>::Unpack(a_oVal);
    }
}

template <class T>
T UnpackDictionary(const CPackedVal& a_oVal) {
    using TKey = typename T::key_type;
    T oDict;
    for (const auto& [oKey, oVal] : a_oVal.AsMap()) {
        TKey tKey = Unpack<TKey>(std::same_as<TKey, std::string> ? oKey : ToIntKey(oKey));
        if (!oDict.try_emplace(std::move(tKey), Unpack<typename T::mapped_type>(oVal)).second) {
            throw engine::Error("a map has the same key twice");
        }
    }
    return oDict;
}

// Writing stamps a record through its hook, so a const one is written from a copy.
template <class T>
CPackedVal Pack(T& a_tVal) {
    using TPlain = std::remove_const_t<T>;
    if constexpr (Record<T>) {
        return PackRecord(a_tVal);
    } else if constexpr (Record<TPlain>) {
        TPlain tCopy = a_tVal;
        return PackRecord(tCopy);
    } else if constexpr (SharedRecord<TPlain>) {
        return PackShared(a_tVal.get());
    } else if constexpr (std::same_as<TPlain, bool> || std::floating_point<T> ||
                         std::same_as<TPlain, std::string>) {
        return {a_tVal};
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return {static_cast<std::int64_t>(a_tVal)};
    } else if constexpr (Dictionary<TPlain>) {
        CPackedVal::Map oMap;
        for (auto& [tKey, tVal] : a_tVal) {
            oMap.emplace_back(Pack(tKey), Pack(tVal));
        }
        return {std::move(oMap)};
    } else {
        CPackedVal::Array oArray;
        for (auto& tElement : a_tVal) {
            oArray.push_back(Pack(tElement));
        }
        return {std::move(oArray)};
    }
}

template <class T>
T Unpack(const CPackedVal& a_oVal) {
    if constexpr (Record<T>) {
        T tRecord{};
        UnpackRecord(a_oVal, tRecord);
        return tRecord;
    } else if constexpr (SharedRecord<T>) {
        return UnpackShared<typename T::element_type>(a_oVal);
    } else if constexpr (std::same_as<T, bool>) {
        return a_oVal.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Unpack<int>(a_oVal));
    } else if constexpr (std::signed_integral<T>) {
        return static_cast<T>(a_oVal.AsInt(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(a_oVal.AsNumber());
    } else if constexpr (std::same_as<T, std::string>) {
        return a_oVal.AsStr();
    } else if constexpr (Dictionary<T>) {
        return UnpackDictionary<T>(a_oVal);
    } else {
        T oList;
        for (const CPackedVal& oElement : a_oVal.AsArray()) {
            oList.push_back(Unpack<typename T::value_type>(oElement));
        }
        return oList;
    }
}

// A whole file or text, which is never nil.
template <class T>
T UnpackRoot(const CPackedVal& a_oVal) {
    if (a_oVal.IsNil()) {
        throw engine::Error("there is nil where the record should be");
    }
    return Unpack<T>(a_oVal);
}

}  // namespace Packing
