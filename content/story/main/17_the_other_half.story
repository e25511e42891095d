@Episode 17 number=14

- bg=mending_room music=HEARTH: In the week before Midwinter, Posy made five presents, forty decorations and a hat for the Commissioner. | 冬至前的一个星期，波茜做了五份礼物、四十件挂饰，外加给专员的一顶帽子。
posy laugh 2: Busy, busy! Hold this. I thought I'd re-cover all the chairs next, and then perhaps the stairs. | 忙呀忙呀！拿着这个。接下来我打算把椅子全换上新套子，然后也许给楼梯也做一套。
me: When did you last sleep? | 你上回睡觉是什么时候？
posy sleepy: I blinked on Tuesday, it was lovely. | 星期二眨过一次眼，可舒服了。
-: She had pins in her hair, pins in her cuffs and a pin in her toast. The ball of red wool had been put in a drawer. | 她头发里有别针，袖口上有别针，连烤面包上都插着一根。那团红毛线被收进了抽屉。
me: Posy, you've sewn your sleeve to the table. | 波茜，你把袖子缝在桌布上了。
posy surprise: So I have. | 还真是。
- music=off show=posy sad: She looked at it. She gave it a small tug. Then her face went, all at once, like a dropped stitch. | 她看着袖子，轻轻扯了一下。然后她的脸一下子垮了，像脱了一针的毛衣。
* posy+15: Sit down and unpick it, slowly. | 坐下来，慢慢替她拆线。
  -: There were about thirty stitches. I made them last. | 一共三十来针。我故意拆了很久。
* posy+7: Sew my own sleeve down beside it. | 把我的袖子也缝在旁边。
  posy laugh: Oh, you fool. Backwards, too. Now neither of us can get a hanky. | 哎，你这傻瓜。还是反着缝的。这下谁也够不着手绢了。
posy sad music=GLIMMER: It's this week, that's all. She always had it done by Midwinter. A new scarf every year, whether I'd grown or not. | 就是这个星期闹的。她总是赶在冬至前织完。每年一条新围巾，不管我长没长个儿。
posy: The last one, she was knitting on the quay, in the sun. She said, "I'll just finish this row." | 最后那条，她是坐在码头上晒着太阳织的。她说：“我织完这一行就好。”
posy closed: And I went for the teas. And when I came back she'd nodded off, only she hadn't. And the knitting had slid in the water. | 我就去买茶了。回来的时候她睡着了，其实不是睡着。毛线活儿滑进了水里。
me: And the ball stayed on the quay. | 线团留在了码头上。
posy sad: In her lap. It's eleven stitches short of the end of the row, duck. I've counted from the door. | 在她膝盖上。那一行还差十一针，小鸭子。我站在门口数过。
posy: I could finish it in an evening. I can finish anything. That's what's the matter. | 我一个晚上就能织完。没有我做不完的活儿。坏就坏在这儿。
posy pain zoom: While it's on the needles, she's in the middle of something. You can't be gone if you're in the middle of something. | 只要它还挂在针上，她就还有事没做完。一个人事情做到一半，就不能算是走了。
-: Outside it had begun to snow, in a tentative way, as if it could come back later. | 窗外下起了雪，下得犹犹豫豫，像是在说改天再来也行。
* posy+15: Tell me about the other scarves. | 给我讲讲以前那些围巾吧。
  posy surprise: The others? Nobody ever asks about the others. | 以前的？从来没人问过以前的。
  posy laugh: When I was nine she ran out of wool and finished it with the dog. I got followed everywhere. | 我九岁那年她毛线不够，最后一截是用狗毛织的。我走到哪儿都有狗跟着。
  -: There were nineteen. She did them all, with the colours, and by the twelfth she was sitting up. | 一共十九条。她一条一条讲，连颜色都没落下。讲到第十二条时，她已经坐直了。
* posy+5: She'd want you to be warm. | 她会希望你暖暖和和的。
  posy wry: She'd want me to sit up and stop dripping on the velvet. But yes. | 她会希望我坐直了，别把眼泪滴在天鹅绒上。不过，是啊。
* posy+20 price=30: Send to Marram for two teas. | 托人从镇上买两杯茶来。
  -: They came from the stall on the quay, by Tam, stone cold. She held hers for a long time. | 茶是码头那个摊子上的，由塔姆送到，早凉透了。她捧了很久很久。
  posy smile: I never did drink mine, that day. Oh, it's dreadful. It's just the same. Thank you. | 那天我那杯一直没喝。哎，真难喝。跟从前一模一样。谢谢你。
lodger enter: Hm, hm, hmm. | 嗯～嗯～嗯～
-: It had come in through the wardrobe. It stood by her chair and held one hand just above her hair. | 它是穿过衣橱进来的。它站在她椅子旁，一只手悬在她头发上方。
posy smile: Hello, you. It always turns up when I'm low. It's got a lovely bit of red on, hasn't it? | 是你呀。我一难过它就来。它那条红围巾真不错，是吧？
posy ?: I've never had a proper look. Come here a minute, let's see your tension... | 我还没仔细看过呢。过来一下，让我瞧瞧你这针脚松紧……
- rush clear: The Lodger stuffed both ends of the scarf inside its coat, and left through the wall. | 房客把围巾两头往大衣里一塞，穿墙跑了。
posy wry: Well! That's somebody who knows they've dropped a stitch. | 嚯！这一看就是知道自己漏了针的。
posy sleepy zzz: I might just put my head down on this bishop. Wake me for the stairs. | 我就在这位主教身上趴一会儿。该给楼梯做套子了再叫我。
- reward=2001: She slept for fourteen hours. I finished the decorations. They all lean to the left. | 她睡了十四个钟头。剩下的挂饰是我做完的，个个都往左歪。
