/*
 * Builds the rule-data factories in member declaration order: the pattern members and the
 * technology, part and ship nodes must exist before the species node, whose constructor arguments
 * refer to them, so reordering the class's fields would break creation.
 */
#include "tavimore/model/Catalogue.h"

#include "quandrel/core/Node.h"

namespace tavimore::model {

using quandrel::core::Node;

CataloguePtr Catalogue::create() {
    return std::make_shared<const Catalogue>(Key{});
}

Catalogue::Catalogue(Key)
    : _technologies(Node::create<research::technology::TechnologyFactory>()),
      _shipParts(Node::create<ship::ShipPartFactory>()),
      _ships(Node::create<ship::ShipFactory>()),
      _species(Node::create<species::SpeciesFactory>(*_technologies, *_shipParts, *_ships, _populationPatterns,
                                                     _influencePatterns, _technologyTrackPatterns)),
      _playerProfiles(Node::create<player::PlayerProfileFactory>()) {}

}  // namespace tavimore::model
