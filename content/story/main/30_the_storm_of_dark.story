@Critical 30

- bg=hall music=UNDERTOW: I got back at dusk. They were eating toast round my note, which nobody had opened. | 我在黄昏时回到塔里。他们正围着我的字条吃烤面包，字条谁也没拆。
odile surprise: You have missed your ferry. | 你误了渡船。
me: I've invited some people. Tomorrow, at low water. We may need more cups. | 我请了些客人。明天退潮时到。杯子可能不太够。
- blackout bg=storm music=STORM sound=Thunder: But on the twenty-first of March, the sun didn't come up. | 可是三月二十一日，太阳没有升起来。
- dark sound=Wind: The dark came in off the sea like wet wool. By the evening ebb, you couldn't see a lantern at the end of your own arm. | 黑暗像湿羊毛一样从海上涌来。到傍晚退潮时，连自己手里提的灯都看不见了。
teo shout bg=lamp_room flicker: It's eating the beam! It goes out about a yard and stops! | 它在吞光束！光才出去一米就没了！
suyin pain 2: They've come. I can hear them, all four hundred, at the far end. They can't find the road. | 他们来了。我听见了，四百个人，全在那一头。他们找不到路。
odile bg=hall: We have three hours of sand. The only light that this does not swallow is the glimmer. | 沙滩只会露出三个钟头。这黑暗唯一吞不掉的光，是微光。
posy shout: Then it's a good job somebody's been sweeping it up all winter and spinning it! The navy one, duck! | 那可多亏有人一冬天都在把它扫起来纺成线！那件藏青的，小鸭子！
posy sad: It was for your leaving present. So you'd be able to find your way back. | 本来是给你的送别礼。好让你以后找得到回来的路。
- clear: Somebody had to walk out there and be the lighthouse. I went to the pegs. | 总得有人走出去，当那座灯塔。我来到衣帽钩前。
- outfit=3103
* right
  - door bg=causeway_dark sound=Wind: I stepped out, and for a moment there was nothing at all. | 我迈出门去，有那么一瞬，什么都不存在。
  - glare sound=Chime: Then every seam lit up. I walked in a room of gold ten yards wide, and the dark stood back to let me by. | 接着，每一道针脚都亮了起来。我带着一间十米宽的金色屋子往前走，黑暗退到两旁给我让路。
  dunlin: There's our light! Take hold of the one in front, and step where that one steps! | 咱们的灯来了！拉住前面的人，那孩子踩哪儿就踩哪儿！
* wrong
  - door bg=causeway_dark sound=Wind: I stepped out, and lost sight of my own feet. | 我迈出门去，连自己的脚都看不见了。
  - dark: I took an armful of shining socks and went on my knees, feeling for the posts. It cost us most of an hour. | 我抱起一捧发光的袜子，跪在地上一根根摸路桩。这耗掉了将近一个钟头。
  dunlin: Is that you, or a very small chapel? Never mind. Take hold of the one in front, everybody! | 是你吗？还是一座特别小的教堂？不管了。大家拉住前面的人！
- pic=lantern_road music=GLIMMER: They came over the road. Every one of them, in front of everybody. | 他们走过了那条路。每一个人，当着所有人的面。
-: They stood a few steps apart, from our top shelf to the bakery, and the lost things began to go from hand to hand. | 他们几步一人，从我们最高的架子一直排到面包房。失物开始一手接一手地传出去。
-: Nobody had enough gloves. All down the line, people were getting flashes of each other. | 手套根本不够。整条队伍里，人人都在瞥见别人的片段。
-: "You too?" they kept saying. "I never knew. You too?" | “你也是？”他们不停地说，“我从来不知道。你也是？”
-: And once somebody else knew about it, a thing weighed hardly anything. Children were passing anchors. | 而一样东西，一旦有别人知道了，就几乎没了分量。连小孩子都在传铁锚。
-: A mile of gold, moving through the dark. It was the only time that I ever saw the whole collection. | 一里长的金光，在黑暗中流动。那是我唯一一次看见全部藏品。
pell pic=off music=STORM: That's the last shelf! Everyone ashore! She's lighter by eight parts in ten, and I have never been so nearly wrong! | 最后一架了！全体上岸！轻了八成，我这辈子从没离“算错”这么近过！
- shake bg=undercroft sound=Wave vibrate=0.6: Six of us didn't go ashore. The tide came back like a wall falling over, and got under the house, and lifted. | 我们六个没有上岸。潮水像一堵墙倒下来似的回来了，钻到房子底下，往上一抬。
- red sound=Crash: The ninth pillar split from top to bottom. The five things blazed on their shelf. | 第九根石柱从顶裂到底。那五样东西在架上灼灼发亮。
odile pain: It is ours that are doing it. Go, {0}. We cannot claim them and we cannot leave them. It is not your weight. | 是我们的东西在压垮它。走吧，{0}。我们认领不了，也丢不下。这份重量不该你来扛。
- rays clear: The stair was just behind me. I have always known where the exits are. | 楼梯就在我身后。我一向知道出口在哪儿。
* all+10 time=8: Carry each other's! | 互相替对方拿！
  me: They go light when someone else knows! And we all know! Posy, take the oar! Bram, the scarf! | 有别人知道，它就会变轻！而我们都知道！波茜，拿桨！布拉姆，拿围巾！
  -: In December I couldn't have moved that letter an inch. Now I knew what it was, and it came up like a sleeping child. | 十二月时，那封信我连一寸都挪不动。如今我懂了它是什么，它便像个熟睡的孩子一样被我抱了起来。
*: Put my back against the pillar. | 用后背顶住石柱。
  - shake sound=Crash vibrate=0.6: It was a stupid thing to do, so they all did it too. Half the ceiling came down, and the shelf tipped over on us. | 这么做很蠢，所以他们全都跟着做了。半边顶棚塌下来，架子翻倒在我们身上。
  -: Each of us caught what was nearest. Nobody got their own. And nobody, we noticed, had been squashed. | 每个人都接住了离自己最近的那件。谁接到的都不是自己的。而且我们发现，谁也没被压扁。
teo surprise: It's light. Suyin, your fork's as light as anything! | 好轻。素音，你的音叉一点都不重！
suyin smile: So is your bird. I've got it. I won't look. | 你的鸟也是。我拿着呢，不会偷看的。
- dark music=UNDERTOW sound=Wave clear: We stood in a ring, in water to our waists, holding each other's worst things over our heads. | 我们在齐腰的水里站成一圈，把彼此最沉的心事高高举过头顶。
- shake sound=Creak vibrate=0.8: The tower rose. It hung there, making up its mind. | 塔被抬了起来，悬在那里，拿不定主意。
- blackout music=off sound=Crash: Then it sat down. | 然后，它坐了回去。
suyin closed 2: Hush. Listen. | 嘘。听。
suyin smile music=GLIMMER sound=Wave reward=9110: It's going round us. | 海水绕过我们了。
