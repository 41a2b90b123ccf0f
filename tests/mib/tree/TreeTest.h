/*
 * Base fixture of the tree tests: expanding an item loads its children through LoadChildren(), and
 * Expand() returns their texts. A null item stands for the top level, which has nothing to expand,
 * so its items are just listed.
 */
#pragma once

#include "support/TestEnvironment.h"
#include "support/Widgets.h"

#include <zusnmp/MibTree.h>

#include <gmock/gmock.h>

using Item = CMibTree::Item;
using testing::ElementsAre;

/// A tree that loads what is expanded, as the MIB editor's does.
class TreeTest : public testing::Test {
protected:
    TreeTest() { QObject::connect(&tree, &QTreeWidget::itemExpanded, &tree, &CMibTree::LoadChildren); }

    Item* At(const QStringList& path) { return &ItemAt(tree, path); }

    static QStringList Texts(const QList<Item*>& items)
    {
        QStringList texts;
        for (const Item* item : items)
            texts << item->text(0);
        return texts;
    }

    QStringList Expand(Item* item)
    {
        if (item)
            item->setExpanded(true);
        return Texts(tree.Children(item));
    }

    CMibTree tree;
};
