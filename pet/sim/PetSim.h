#pragma once

#include "pet/sim/PetState.h"
#include "pet/sim/RandomSource.h"
#include "pet/sim/Stage.h"

#include <cstdint>
#include <string>

namespace sim {

// The pet's rules: the state of one penguin and the handlers the window's clocks and buttons call.
// Every effect on the world goes through the stage; every chance through the random source.
class PetSim {
public:
    PetSim(Stage& stage, RandomSource& random);

    PetState& State() { return state; }
    const PetState& State() const { return state; }

    // Start-up and the pet's pictures.
    void StartSimulation();
    void ResetPet();
    void LoadPhrases();
    void ShowFacing();
    void MakeFat();
    void MakeSlim();

    // The needs clock.
    void Timer2_Timer();
    void ApplyNeeds();
    void LoseHealth(float amount);
    void LoseMood(std::int16_t amount);

    // The behaviour clock.
    void Timer1_Timer();

    // The buttons.
    void picBtn_Click(std::int16_t index);
    void ArmPet();
    void picBtnReset_Click(std::int16_t index);
    void RestartPet();

    // Speech.
    std::string PickPhrase();
    void Speak();

    // Droppings.
    void SpawnPoop();
    void ClearPoop();

    // The end.
    void Die();

private:
    bool IsFat() const { return state.isFat != Boolean16::False; }
    float TwipsPerPixel() const;
    void RestartTimer1(std::int32_t periodMs);

    void Walk();
    bool WantsToTalk(float x);
    void EndMeal();
    void EndTalk();
    void EndArmed();
    void EndBeating();

    void Feed();
    void Beat();
    float EatingPlace() const;
    float ArmedPlace() const;

    PetState state;
    Stage& stage;
    RandomSource& random;
};

} // namespace sim
