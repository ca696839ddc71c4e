// Seats as controllers: who plays a seat decides for it when the game asks. The game computes a
// computer seat's moves itself (every machine at a table computes the same ones); a person here,
// a recorded game or a player elsewhere answers through a controller.
#pragma once

namespace tarko {

class Questions;
class Wording;

class SeatController {
public:
    virtual ~SeatController() = default;

    /// Whether marble `marble`, about to end its move on its seat's gate, goes into the center
    /// hole instead. Returns once the answer is known; a controller that has to wait for it (a
    /// question box, a player elsewhere) keeps the event loop's timers, paints and sockets going
    /// meanwhile, as a modal box does.
    virtual bool TakesCenterHole(int marble) = 0;
};

/// The person at this machine, asked with a question box.
class PersonHere final : public SeatController {
public:
    PersonHere(Questions& questions, const Wording& wording)
        : questions_(questions), wording_(wording) {}
    bool TakesCenterHole(int marble) override;

private:
    Questions& questions_;
    const Wording& wording_;
};

}  // namespace tarko
