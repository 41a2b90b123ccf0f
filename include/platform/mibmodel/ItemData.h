#pragma once

/// The base of all that a tree item or a tree node can stand for. Trees hold it by std::shared_ptr and tell its
/// kinds apart with dynamic_cast. A class that archives create by name derives from CSerializable as well.
class CItemData {
public:
    virtual ~CItemData() = default;

protected:
    CItemData() = default;
    CItemData(const CItemData&) = default;
    CItemData& operator=(const CItemData&) = default;
};
