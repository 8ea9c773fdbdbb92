; The instruments that every effect is played on. README.md says how a recipe calls them.
;
; All take the same fields:
;   p4 gain   p5, p6 pitch from and to   p7, p8 rate from and to   p9 tone (0 to 1)   p10 attack   p11 release
; The number after Strike or Sustain trims an instrument, so that all are about equally loud at the same gain.

sr = 44100
ksmps = 21
nchnls = 1
0dbfs = 1
seed 1907

gaMix init 0

; A body is a list of modes: frequency over the lowest one, and strength.
giPlank ftgen 0, 0, -16, -2, 1,1, 1.47,.7, 2.09,.75, 2.56,.5, 3.41,.5, 4.62,.35, 6.13,.25, 8.7,.15
giPlate ftgen 0, 0, -22, -2, 1,.8, 1.013,.4, 1.59,.8, 2.14,1, 2.31,.6, 2.92,.7, 3.61,.6, 4.27,.5, 5.43,.45, 6.81,.3, 8.93,.2
giBowl  ftgen 0, 0, -10, -2, 1,1, 1.004,.4, 2.32,.6, 4.25,.35, 6.63,.15
giBar   ftgen 0, 0, -8, -2, 1,1, 2,.12, 4,.2, 6.27,.06
giShell ftgen 0, 0, -10, -2, 1,1, 1.38,.7, 1.93,.8, 2.71,.5, 3.87,.4

opcode Pitch, k, 0
    xout expon:k(p(5), p3, p(6))
endop

opcode Rate, k, 0
    xout expon:k(p(7), p3, p(8))
endop

opcode White, a, 0
    aNoise random -1, 1
    xout aNoise
endop

; Noise in a band, equally strong whatever the band's width.
opcode Band, a, kk
    kCentre, kWidth xin
    xout butterbp(White(), min:k(kCentre, 14000), min:k(kWidth, 14000)) * sqrt(8000 / kWidth)
endop

; Wanders about 1, by up to iDepth.
opcode Drift, k, ik
    iDepth, kSpeed xin
    xout 1 + randomi:k(-iDepth, iDepth, kSpeed, 3)
endop

; Falls by 60 dB over iTime.
opcode Decay, a, i
    iTime xin
    xout expon:a(1, iTime, .001)
endop

; Impulses at kRate a second, a little uneven in time and strength.
opcode Pulses, a, ki
    kRate, iUneven xin
    xout mpulse:a(Drift(iUneven * 1.5, 60), Drift(iUneven, 45) / kRate)
endop

; Bursts of noise lasting about iTime, at random moments.
opcode Grains, a, ki
    kRate, iTime xin
    aHits dust 1, kRate
    xout White() * tone(aHits * aHits, .16 / iTime) * sqrt(iTime * sr)
endop

; Rings a body's modes; the higher ones die sooner.
opcode Body, a, akiio
    aForce, kPitch, iRing, iBody, iAt xin
    iRatio table iAt, iBody
    kMode = kPitch * iRatio
    aSound = resonz(aForce, min:k(kMode, 17000), 2.2 * iRatio ^ .6 / iRing) * table:i(iAt + 1, iBody)
    aSound *= (kMode < 17000 ? 1 : 0)
    if iAt + 2 < ftlen(iBody) then
        aSound += Body(aForce, kPitch, iRing, iBody, iAt + 2)
    endif
    xout aSound
endop

; A blow: the higher the tone, the harder the beater.
opcode Blow, a, 0
    aForce = mpulse:a(1, 0) + White() * Decay(.006) * .08
    xout butterlp(aForce, min:i(p(5) * 1.2 * 14 ^ p(9), 16000))
endop

opcode Strike, 0, ai
    aSound, iTrim xin
    gaMix += aSound * iTrim * p(4) * linseg:a(1, p3 * .9, 1, p3 * .1, 0)
endop

opcode Sustain, 0, ai
    aSound, iTrim xin
    aRamp linen 1, p(10), p3, p(11)
    gaMix += aSound * iTrim * p(4) * aRamp * aRamp * (3 - 2 * aRamp)
endop

; Plays another instrument as a layer of this note.
opcode Layer, 0, Siiiii
    SName, iStart, iLength, iGain, iPitch, iRate xin
    schedule SName, iStart, iLength, p(4) * iGain, iPitch, iPitch, iRate, iRate, p(9), .004, iLength * .9
endop

; Struck things. The length is how long they ring.

instr Wood
    Strike Body(Blow(), p5, p3, giPlank) + Band(p5 * 3, p5 * 4) * Decay(p3 * .5) * .6, .14
endin

instr Metal
    Strike Body(Blow(), p5, p3, giPlate) + Band(p5 * 4, p5 * 4) * Decay(.04) * .8, .088
endin

instr Glass
    Strike Body(Blow(), p5, p3, giBowl), .11
endin

instr Chime ; a tuned bar
    Strike Body(Blow(), p5, p3, giBar), .11
endin

instr Click ; plastic, a switch, a catch
    Strike Body(Blow(), p5, p3, giShell) + Band(p5 * 2, p5 * 2) * Decay(p3 * .4), .16
endin

instr Thud ; something heavy or soft landing
    aBody = poscil:a(Decay(p3), p5 * (1 + .7 * expon:k(1, .06, .05)))
    Strike (aBody + Band(p5 * 2.5, p5 * 4) * Decay(p3 * .6) * (.4 + p9)) * linseg:a(0, .002, 1), .51
endin

instr String ; plucked; with a gliding pitch and a rate, a spring
    kPitch = Pitch() * (1 + poscil:k(p7 > 1 ? .08 : 0, Rate()))
    Strike gbuzz:a(Decay(p3), kPitch, 18, 1, expon:k(.6 + .35 * p9, p3, .3), -1) * linseg:a(0, .002, 1), .19
endin

; Many small blows, at the rate.

instr Ratchet ; gears, a winding key, a pawl
    aTeeth = Pulses(Rate(), .08)
    Sustain Body(aTeeth, Pitch() * Drift(.03, 30), .015 + .07 * p9, giPlate) + White() * tone(aTeeth, 70) * 150, .069
endin

instr Rattle ; loose metal
    aHits dust 1, Rate()
    Sustain Body(aHits, Pitch() * Drift(.02, 25), .03 + .3 * p9, giPlate), .05
endin

instr Clatter ; loose wood or plastic
    aHits dust 1, Rate()
    Sustain Body(aHits, Pitch() * randomh:k(.75, 1.3, 17, 3), .02 + .1 * p9, giPlank), .13
endin

; Friction.

instr Creak ; wood or rope that sticks and slips at the rate
    aSlips = Pulses(Rate() * Drift(.25, 7), .1)
    Sustain Body(aSlips, Pitch(), .02 + .07 * p9, giPlank) * Drift(.4, 9) / sqrt(Rate()), .68
endin

instr Squeak ; a hinge, rubber, a wet finger on glass
    kPitch = Pitch() * Drift(.035, 11) * Drift(.015, 140)
    Sustain (gbuzz:a(1, kPitch, 6, 1, .25 + .5 * p9, -1) + Band(kPitch * 2, kPitch) * .08) * Drift(.55, 24), .082
endin

instr Scrape ; one surface over another; the rate (60 to 300) is how rough
    kPitch = Pitch() * Drift(.06, 12)
    aRing = Band(kPitch, kPitch / 9) + Band(kPitch * 1.73, kPitch / 7) * .7 + Band(kPitch * 2.9, kPitch / 4) * .5
    Sustain (aRing * p9 + Band(kPitch * 1.5, kPitch * 1.6) * (1.2 - p9)) * Drift(.75, Rate()), .13
endin

instr Roll ; a ball or a wheel that turns at the rate
    aRumble = butterlp(Band(Pitch(), Pitch()), Pitch() * 5) + Band(Pitch() * 3.1, Pitch() / 2) * p9 * .4
    Sustain aRumble * (1 + poscil:k(.35, Rate())) * Drift(.3, 35), .26
endin

; Paper, cloth and earth.

instr Paper ; crinkling, leaves; at a high rate, tearing
    aCrackle = butterbp(Grains(Rate() * Drift(.8, 14), .0012), Pitch() * Drift(.4, 90), Pitch() * 1.3)
    Sustain aCrackle * 30 / sqrt(Rate()) + Band(Pitch(), Pitch() * 1.5) * Drift(.8, 18) * .035 * (1 - p9), 2.2
endin

instr Cloth
    Sustain butterlp(Band(Pitch() * Drift(.3, 8), Pitch() * 1.6), Pitch() * 4) * Drift(.6, 13) * Drift(.4, 160), .17
endin

instr Gravel
    aStones = Grains(Rate(), .003)
    aSound = butterbp(aStones, Pitch() * randomh:k(.5, 1.7, 170, 3), Pitch() * .6) + butterlp(aStones, 500) * .7
    Sustain aSound / sqrt(Rate()), 150
endin

; Machines.

instr Motor ; electric; the pitch is its turns a second
    kTurns = Pitch() * Drift(.012, 9)
    aWinding = gbuzz:a(1, kTurns, 24, 1, .72 + .2 * p9, -1)
    aBrushes = Band(kTurns * 12, kTurns * 14) * (.6 + poscil:a(.4, kTurns))
    Sustain aWinding + poscil:a(.07, kTurns * 7.3) * Drift(.5, 20) + aBrushes * .2, .085
endin

instr Engine ; fires at the rate into an exhaust of the pitch
    aFiring = Pulses(Rate(), .06)
    aPuff = tone(aFiring, 22) * 300
    aSound = Body(butterlp(aFiring, Pitch() * 6), Pitch(), .07, giPlank) + Band(Pitch() * 5, Pitch() * 7) * aPuff * 2 * p9
    Sustain tanh(aSound * .5) + Band(2600, 1800) * delay(aPuff, .011) * .25 * p9, .43
endin

instr Hum ; mains; the higher the tone, the more it buzzes
    Sustain gbuzz:a(1, Pitch(), 50, 1, .45 + .48 * p9, -1) * (1 + poscil:k(.12, Rate())) * (1 + 2 * p9 * p9), .091
endin

instr Spark
    aArc = Band(Pitch(), Pitch() * 1.6) * (.3 + gbuzz:a(2, 120, 12, 1, .8, -1)) * max:k(Drift(1.6, 28) - .5, 0)
    Sustain aArc * .12 * p9 + butterhp(Grains(Rate(), .0004), Pitch() / 3) * 12 / sqrt(Rate()), .62
endin

instr Beep ; a small loudspeaker
    Sustain poscil:a(1, Pitch()) + poscil:a(.4 * p9, Pitch() * 3) + poscil:a(.2 * p9, Pitch() * 5), .097
endin

instr Ray ; Grandpa's inventions: a voice that warbles at the rate
    kPitch = Pitch() * (1 + poscil:k(.05, Rate()))
    Sustain foscili:a(1, kPitch, 1, 1.5, 3 * p9, -1) + foscili:a(.6, kPitch * 1.008, 1, 2, 2 * p9, -1), .12
endin

; Air and water.

instr Air ; wind, a swish, a draught; the higher the tone, the more it whistles
    kPitch = Pitch() * Drift(.08, Rate())
    Sustain butterlp(Band(kPitch, kPitch * 1.5 * .05 ^ p9), min:k(kPitch * 4, 16000)) * Drift(.25, Rate()), .2
endin

instr Spray ; a hiss above the pitch
    Sustain butterlp(butterhp(White(), Pitch()), 9500) * Drift(.2, Rate()) + Band(Pitch() * 1.4, 500) * .25 * p9, .15
endin

instr Drop ; one bubble, whose note rises as it nears the surface
    aRing = poscil:a(Decay(p3), expon:a(p5, p3, p5 * (1.2 + 1.6 * p9))) * linseg:a(0, .001, 1)
    Strike aRing + Band(p5 * 3, p5 * 3) * Decay(.008) * .15, .62
endin

instr Bubbles ; pouring, trickling, gurgling
    kLevel = linen:k(p4, p10, p3, p11) * min:k(3 / sqrt(Rate()), 1)
    if random:k(0, kr) < Rate() then
        kPitch = Pitch() * 2 ^ random:k(-.8, 1)
        event "i", "Drop", 0, .02 + 45 / kPitch, kLevel * random:k(.3, 1.3) ^ 2, kPitch, kPitch, 1, 1, p9 * random:k(.2, 1)
    endif
endin

instr Water ; a wash or a splash
    aWash = Band(Pitch() * Drift(.5, 22), Pitch() * .7) + Band(Pitch() * 3 * Drift(.4, 47), Pitch() * 2) * .4
    Sustain aWash * Drift(.6, 15), .082
    schedule "Bubbles", 0, p3, p4 * .7, p5, p6, p7, p8, p9, p10, p11
endin

; Creatures.

instr Cricket ; chirps at the rate, each of three or four strokes of the wing
    kInChirp = phasor:k(Rate()) / Rate() * 34
    kStroke = (kInChirp < 3 + round(p9) ? sin($M_PI * frac(kInChirp)) ^ 2 : 0)
    kPitch = Pitch() * (1.02 - .04 * frac(kInChirp))
    Sustain (poscil:a(1, kPitch) + poscil:a(.03, kPitch * 2)) * a(kStroke) * Drift(.25, 1), .14
endin

instr Frog ; one croak: a throat of the pitch, pulsed at the rate
    aThroat = Body(Pulses(Rate(), .03), Pitch(), .03, giShell)
    Sustain butterlp(aThroat, Pitch() * 2.5) * sin($M_PI * line:k(0, p3, 1)), .17
endin

instr Bird ; one whistled syllable, trilled at the rate
    kTrill = poscil:k(p7 > 1 ? 1 : 0, Rate())
    kPitch = Pitch() * (1 + .12 * p9 * kTrill) * Drift(.008, 60)
    Sustain (poscil:a(1, kPitch) + poscil:a(.06, kPitch * 2)) * (1 + .6 * kTrill) * sin($M_PI * line:k(0, p3, 1)), .11
endin

; Footsteps: the heel, then the sole.

instr StoneStep
    Layer "Thud", 0, .09, .5, p5 / 7, 1
    Layer "Click", 0, .04, .6, p5, 1
    Layer "Click", .07, .03, .3, p5 * 1.3, 1
    Layer "Gravel", .05, p3, .25, p5 * 3.5, 500
endin

instr GravelStep
    Layer "Thud", 0, .1, .35, p5 / 20, 1
    Layer "Gravel", 0, p3 * .6, .9, p5, 700
    Layer "Gravel", .08, p3, .7, p5 * 1.4, 450
endin

instr WoodStep
    Layer "Thud", 0, .13, .6, p5 * .6, 1
    Layer "Wood", 0, p3, 1, p5, 1
    Layer "Wood", .08, p3 * .6, .35, p5 * 1.4, 1
    Layer "Cloth", .05, .12, .08, 2200, 1
endin

; The room that all of it is heard in; p4 is how much. It comes last, so that it hears every instrument.
instr Room
    aDry = butterhp(gaMix, 35)
    aLeft, aRight freeverb aDry, aDry, .35 + .5 * p4, .6, sr
    out aDry + butterhp(aLeft, 180) * p4
    clear gaMix
endin
