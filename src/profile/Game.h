// Game: the engine that the game's static services (Prefs, Characteristics, Words) reach.
// The program binds it once at start; each test binds its own engine. Binding does not
// reset the statics that belong to a run: the program and the fixtures reset them.
#pragma once

#include "localization/Words.h"
#include "platform/core/Engine.h"

namespace wa {

class Game {
public:
    static void Bind(Engine* engine) {
        engine_ = engine;
        Words::Bind(engine);
    }
    static Engine* GetEngine() { return engine_; }
    // The engine's log, or a silent one while no engine is bound.
    static Log& log() {
        static Log silent;
        return engine_ ? engine_->log() : silent;
    }
    template <class T> static T* service() { return engine_ ? engine_->service<T>() : nullptr; }

private:
    static inline Engine* engine_ = nullptr;
};

} // namespace wa
