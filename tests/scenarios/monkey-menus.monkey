# args: --now 1800000000
# seeds: 1 2 3
# Ten minutes of seeded random taps, drags and keys from each menu view of the front end, with the
# progress of a player well into the campaign: nothing logs an error, something always takes input,
# and no purse goes below zero. The exit dialog's quit button is the one thing the monkey leaves alone.
profile 13
view 0
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
view 5
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
view 9
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
view 4
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
view 8
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
view 1
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
view 7
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
view 10
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
view 2
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
view 3
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
view 11
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
view 12
wait 1
monkey 600
expect PlayerData.Gold >= 0
expect PlayerData.Diamond >= 0
expect PlayerData.Phy >= 0
