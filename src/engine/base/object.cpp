/*
 * Keeps a table of generations by slot: beginning a life takes a slot and notes its generation,
 * and ending it raises the number there, so that Lifetime and Handle copies made before no longer
 * match, even once the slot is reused.
 */
#include "engine/base/object.h"

#include "engine/base/error.h"
#include "engine/base/task.h"

#include <vector>

namespace tillside {
namespace {

// A life is a slot and the generation that the slot had when the life began.
struct LifeTable {
    std::vector<uint32_t> Generations{1};
    std::vector<uint32_t> FreeSlots;
};

LifeTable& Lives() {
    static LifeTable table;
    return table;
}

} // namespace

Lifetime Lifetime::Begin() {
    LifeTable& lives = Lives();
    Lifetime life;
    if (lives.FreeSlots.empty()) {
        life._slot = static_cast<uint32_t>(lives.Generations.size());
        lives.Generations.push_back(1);
        // Growing the vector may move its buffer, so the pointer that IsAlive reads is taken anew.
        _generations = lives.Generations.data();
    } else {
        life._slot = lives.FreeSlots.back();
        lives.FreeSlots.pop_back();
    }
    life._generation = lives.Generations[life._slot];
    return life;
}

void Lifetime::End() const {
    if (!IsAlive())
        return;
    ++Lives().Generations[_slot];
    Lives().FreeSlots.push_back(_slot);
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    _lifetime.End();
    // Cancel unlinks the head, which moves the loop on. With the life already ended, Start links
    // no new coroutine here.
    while (_coroutines)
        _coroutines->Cancel();
}

void ThrowEmptyHandle() {
    throw Error("Used an object that is missing or already destroyed");
}

} // namespace tillside
