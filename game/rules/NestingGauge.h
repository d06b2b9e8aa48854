#pragma once

// Counts how deeply change handlers run inside one another, and the deepest it has been.
class NestingGauge {
public:
    class Scope {
    public:
        explicit Scope(NestingGauge& gauge) : gauge(gauge) { gauge.Enter(); }
        ~Scope() { gauge.Leave(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        NestingGauge& gauge;
    };

    int Depth() const { return depth; }
    int Deepest() const { return deepest; }

private:
    void Enter()
    {
        ++depth;
        if (depth > deepest) {
            deepest = depth;
        }
    }
    void Leave() { --depth; }

    int depth = 0;
    int deepest = 0;
};
