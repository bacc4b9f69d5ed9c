/*
 * Registers the class with CommonDecisionTree as its runtime parent and overrides none of its
 * hooks, so graph building stays entirely with the base.
 */
#include "tavimore/logic/ai/trees/species/TerranDecisionTree.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::trees::species {

ORVIK_DEFINE_CLASS(TerranDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::TerranDecisionTree",
                   CommonDecisionTree)

TerranDecisionTree::TerranDecisionTree() = default;

TerranDecisionTree::~TerranDecisionTree() = default;

}  // namespace tavimore::logic::ai::trees::species
