@Critical 9

- bg=hall music=STORM sound=Thunder flicker: It came on Thursday, just as Bram was pouring. | 星期四，布拉姆正倒茶的时候，它来了。
- shake sound=Wind vibrate=0.5: The windows went black. The rain hit the tower like gravel off a cart. | 窗外一下子黑了。雨点砸在塔上，像整车碎石倾倒下来。
odile shout 2: Stations! Teo, the lamp. Bram, the boat. Suyin, tell me when the big ones are coming. | 各就各位！泰奥，看灯。布拉姆，看船。素音，大浪来之前告诉我。
- sound=Crash shake: Something tore loose outside and began to beat against the wall. | 外面有什么东西被扯脱了，开始一下一下撞墙。
odile surprise: The north shutter. That is the children's shelf. Four thousand toys, and it is raining on them. | 是北窗的护板。那里是儿童架，四千件玩具，正在淋雨。
posy shout: It only bolts from outside! Along the ledge, and I can't reach, and Bram won't fit! | 那扇只能从外面闩！得沿着石檐过去，可我够不着，布拉姆又站不下！
teo off: I'd go, but if I let go of this crank the lamp stops! | 我倒想去，可我一松开摇柄，灯就停了！
odile pain: Then we lose the shelf. I shall not send anyone out in that. | 那就放弃那一架。我不会派任何人冒这种险。
me: I'll go. | 我去。
-: I looked round to see who had said it. | 我回头看了看这话是谁说的。
posy surprise: Not like that you won't! Pegs, duck! The yellow ones! | 穿这身可不行！去衣帽钩那儿，小鸭子！黄的那套！
- clear: I stopped at the coat pegs, with the whole sky waiting on the other side of the door. | 我在衣帽钩前停下。门的那一边，整片天空都在等着我。
- outfit=3101
* right
  - door bg=storm sound=Wind: The rain came from above, from the side and, as promised, from underneath. The oilskins shrugged it off. | 雨从上面来，从侧面来，也果然从下面来。油布雨衣把它们统统抖落了。
  -: Posy had sewn a loop at the waist, just right for a rope. She had thought of this ledge weeks ago. | 波茜在腰间缝了个环，正好穿绳子。她几个星期前就想到这道石檐了。
* wrong
  - door bg=storm sound=Wind: In three steps I was carrying my own weight in water. My sleeves hung like wet sails. | 才走三步，我身上的水就跟我自己一样重了。两只袖子像湿透的船帆。
  -: I tied the rope round my middle with fingers I could no longer feel. | 我用已经没了知觉的手指，把绳子系在腰上。
-: The ledge was as wide as a tea tray. I went along it with my cheek against the stone. | 石檐只有茶盘那么宽。我把脸贴着石壁，一点点往前挪。
-: Through the window I could see rows of little gold lights, guttering. A wooden duck. The rabbit with my stitches in its ear. | 透过窗户，我看见一排排小小的金光在雨里摇晃。一只木鸭子。那只耳朵上有我针脚的兔子。
suyin off: {0}! Big one! Count three! | {0}！大的来了！数三下！
- rays sound=Wave: The shutter swung out towards me. Behind it, the sea stood up. | 护板朝我荡了过来。在它后面，大海站了起来。
* all+7 time=6: Grab it and let the wave slam it. | 抓住护板，借浪把它拍上。
  - shake sound=Crash vibrate=0.6: The wave threw me and the shutter at the wall together. I shot the bolt while we were both still there. | 浪把我和护板一起拍到墙上。趁着我俩都还贴在那儿，我推上了插销。
  -: Inside, four thousand small lights steadied. | 屋里，四千点小小的光稳住了。
*: Run back for the door. | 掉头往门口跑。
  - plunge sound=Crash vibrate=0.6: The wave picked me off the ledge like a crumb. The rope went tight. Four people and a blanket hauled me up. | 浪把我像面包屑一样从石檐上掸了下去。绳子绷紧了，四个人加一条毯子把我拽了上来。
  -: I got the bolt home on the second try, but by then the bottom shelves were swimming. | 第二次我总算闩上了，可最底下几层架子已经泡在水里。
- fade bg=kitchen music=HEARTH: Afterwards I was put by the range and dried, by committee. | 事后，我被安置在炉边，由全体成员共同烘干。
bram 2: Drink. | 喝。
teo laugh: I saw it all from the top! You looked like a stamp that someone was trying to lick! | 我在顶上全看见了！你就像一张正被人猛舔的邮票！
odile angry: That was outside the duties of your post, and you will never do it again. | 那不在你的职责范围之内，以后绝不许再做。
odile sad: Thank you. | 谢谢你。
- shake music=off sound=Creak clear: That was when the floor dropped. Only by a finger's width, with a noise like a knuckle cracking, a long way down. | 就在这时，地板沉了一下。只有一指宽，伴着一声像掰指节的脆响，来自很深很深的地方。
- music=UNDERTOW: In all six mugs, the tea settled at a slant. | 六只杯子里的茶，都斜着静了下来。
suyin sad reward=9110: That wasn't the storm. | 这一下不是风暴。
